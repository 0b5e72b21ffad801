/*
 * Lets this enemy fight with two attacks: a slam in three steps, and a spin of separate axes.
 * `ChooseAttack` picks by distance, and `ATTACK_ACTION` carries out the pick as its numbered steps
 * arrive. `CurrentAxes` ties the parts together: while it is set, no attack is chosen and the axes
 * are moved along each frame, and a fall destroys them.
 */
#include "enemies/troll/TrollWarriorCont.h"

#include <algorithm>

#include "enemies/troll/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kWarrior{
    .gait = {.charge = Gait::Charge{.speed = 2, .after = 2}},
    .ambush = {.chain = kTrollChain},
    .loot = {.coins = {{Coin::Medium, {-8, 0}}, {Coin::Little, {0, 8}}}, .easyCredit = 6},
};

}  // namespace

TrollWarriorCont::TrollWarriorCont() : WalkingEnemy(kWarrior) {}

void TrollWarriorCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("Exp", &TrollWarriorCont::Exp, "Axes", &TrollWarriorCont::Axes, "JumpSound",
                        &TrollWarriorCont::JumpSound);
}

void TrollWarriorCont::OnFrame() {
    if (CurrentAxes) CurrentAxes->SetPosition(position());
    WalkingEnemy::OnFrame();
}

void TrollWarriorCont::ChooseAttack() {
    if (CurrentAxes) return;
    if (ReadyInMelee()) {
        ATTACK(Pick({kSlam, kSlam, kAxeSpin}));
    } else if (ReadyInBand(1.75f)) {
        Pick({true, true, false}) ? ATTACK(kAxeSpin) : Charge();
    }
}

void TrollWarriorCont::ATTACK_ACTION(int Number) {
    if (attack == kSlam && Number == 0) Lunge(90);
    if (attack == kSlam && Number == 1) {
        // The leap is 2.5 times what `Ahead` gives, held between 70 and 150: 20 gives 70, 40 gives
        // 100 and 80 gives 150.
        Lunge(std::clamp(2.5f * Ahead(), 70.f, 150.f));
        SOUND_PLAY(JumpSound);
    }
    if (attack == kSlam && Number == 2) Ride(SpawnAttack(Exp, SpawnPos));
    if (attack == kAxeSpin) CurrentAxes = SpawnAttack(Axes, &object());
}

void TrollWarriorCont::Fall() {
    if (CurrentAxes) CurrentAxes->Destroy();
    WalkingEnemy::Fall();
}

}  // namespace ember
