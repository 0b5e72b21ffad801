/*
 * Picks by distance between rays, a swing and a dash, and turns clip events into spawned rays and
 * bursts of speed. The swing has no branch in `ATTACK_ACTION`. `AMBUSH_RAY` stands apart from the
 * attacks: it is a named operation that works whatever `attack` is.
 */
#include "enemies/demon/DemonSmasherCont.h"

#include "enemies/demon/Roster.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kSmasher{
    .gait = {.charge = Gait::Charge{.speed = 1.5f, .after = 2.4f}},
    .ambush = {.chain = kDemonChain},
    .fling = {{90, 110}, {40, 50}},
    .loot = {.coins = {{Coin::Big, {-8, 8}}}, .easyCredit = 12},
};

}  // namespace

DemonSmasherCont::DemonSmasherCont() : WalkingEnemy(kSmasher) {}

void DemonSmasherCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("Ray", &DemonSmasherCont::Ray, "RayAmbush", &DemonSmasherCont::RayAmbush);
    type.Operation("AMBUSH_RAY", &DemonSmasherCont::AMBUSH_RAY);
}

void DemonSmasherCont::ChooseAttack() {
    if (ReadyInMelee()) {
        // Repeated entries are weights: rays and swing two in five each, the dash one in five.
        ATTACK(Pick({kTwinRays, kTwinRays, kSwing, kSwing, kDash}));
    } else if (ReadyInBand(2)) {
        // This charge shows only if a shock cuts the dash short.
        if (Pick({true, false, false})) Charge();
        ATTACK(kDash);
    }
}

void DemonSmasherCont::ATTACK_ACTION(int Number) {
    if (attack == kTwinRays) {
        // Each ray faces its own way and travels with the platform underfoot.
        for (const bool right : {true, false}) Ride(SpawnAttack(Ray, SpawnPos->position(), Facing(right)));
    }
    if (attack == kDash && Number == kSetOff) Lunge(295);
    if (attack == kDash && Number == kBrake) {
        // Braking cuts the push from 295 to 45 but passes on the present vertical speed, so a fall
        // isn't halted.
        Lunge(45, RB->velocity.y);
        Spawn(OnGroundSmoke, position());
    }
}

void DemonSmasherCont::AMBUSH_RAY() { SpawnAttack(RayAmbush, SpawnPos->position(), Roll(-90)); }

}  // namespace ember
