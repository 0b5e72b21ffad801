/*
 * Picks an attack by the hero's distance and turns the clip's numbered events into thrusts. The
 * same number means different things in the two attacks, so `attack` is checked first. Both end in
 * `AwaitLanding`, which marks the leap as airborne, and `HasFinale` covers both.
 */
#include "enemies/demon/DemonAssassinCont.h"

#include <algorithm>

#include "enemies/demon/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kAssassin{
    .patrol = {.speed = 0.7f, .runType = RunType::Stroll},
    .ambush = {.chain = kDemonChain},
    .fling = {{90, 110}, {38, 45}},
    .loot = {.coins = {{Coin::Medium, {-10, 0}}, {Coin::Medium, {0, 10}}}, .easyCredit = 10},
};

}  // namespace

DemonAssassinCont::DemonAssassinCont() : WalkingEnemy(kAssassin) {}

void DemonAssassinCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.Required("JumpSound", &DemonAssassinCont::JumpSound);
}

void DemonAssassinCont::ChooseAttack() {
    if (ReadyInMelee()) {
        ATTACK(Pick({kLeap, kLungeAndDive, kLungeAndDive}));
    } else if (ReadyInBand(2)) {
        ATTACK(kLeap);
    }
}

void DemonAssassinCont::ATTACK_ACTION(int Number) {
    if (attack == kLeap) {
        // The thrust grows with the distance but never falls below 75: 40 ahead gives 145, while a
        // hero behind gives 75.
        if (Number == kTakeOff) Spring(std::max(1.75f * Ahead(), 0.f) + 75, 45);
        if (Number == kAloft) AwaitLanding();
    } else if (attack == kLungeAndDive) {
        if (Number == kLunge) Lunge(4 * Ahead());
        if (Number == kJump) Spring(1.5f * Ahead(), 110);
        if (Number == kDive) {
            // It turns before `Ahead()` is read again, so the dive is measured from its new
            // facing; 60 ahead would give 210 and is cut to 150.
            rot();
            Spring(std::min(3.5f * Ahead(), 150.f), -110);
            AwaitLanding();
        }
    }
}

void DemonAssassinCont::Spring(float forward, float upward) {
    Lunge(forward, upward);
    SOUND_PLAY(JumpSound);
}

void DemonAssassinCont::AwaitLanding() {
    leap = Leap::Airborne;
    ShowAttack({});
}

}  // namespace ember
