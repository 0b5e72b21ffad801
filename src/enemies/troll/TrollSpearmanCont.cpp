/*
 * Drives a spearman who thrusts or lunges in melee range, and from the band thrusts or charges.
 * Each attack has two numbered events, the first setting a high speed and the second cutting it
 * down.
 */
#include "enemies/troll/TrollSpearmanCont.h"

#include "enemies/troll/Roster.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kSpearman{
    .gait = {.charge = Gait::Charge{.speed = 1.25f}},
    .ambush = {.chain = kTrollChain},
    .loot = {.coins = {{Coin::Medium, {-12, -4}}, {Coin::Little, {-4, 4}}, {Coin::Little, {4, 12}}}, .easyCredit = 7},
};

}  // namespace

TrollSpearmanCont::TrollSpearmanCont() : WalkingEnemy(kSpearman) {}

void TrollSpearmanCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.Required("JumpSound", &TrollSpearmanCont::JumpSound);
}

void TrollSpearmanCont::ChooseAttack() {
    if (ReadyInMelee()) {
        ATTACK(Pick({kThrust, kThrust, kLeapingLunge, kLeapingLunge, kLeapingLunge}));
    } else if (ReadyInBand(2)) {
        Pick({true, true, false}) ? ATTACK(kThrust) : Charge();
    }
}

void TrollSpearmanCont::ATTACK_ACTION(int Number) {
    if (attack == kThrust && Number == 0) Lunge(225);
    // Keeps the vertical speed it has and changes only the horizontal one.
    if (attack == kThrust && Number == 1) Lunge(60, RB->velocity.y);
    if (attack == kLeapingLunge && Number == 0) {
        // A hero 20 ahead gives 140 + 115 = 255.
        Lunge(7 * Ahead() + 115);
        SOUND_PLAY(JumpSound);
    }
    if (attack == kLeapingLunge && Number == 1) RB->velocity.x = 0;
}

}  // namespace ember
