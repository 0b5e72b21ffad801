/*
 * Runs a caster that chooses between balls around the hero and strikes around itself. ChooseAttack
 * settles it by distance and a roll, and ATTACK_ACTION then spreads the chosen attack over
 * numbered events, so that the balls, or the pairs of strikes, come one after another.
 */
#include "enemies/troll/TrollShamanCont.h"

#include "enemies/troll/Roster.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr WalkerTraits kShaman{
    .gait = kTrollShooterGait,
    .patrol = {.slowedByFrost = true},
    .ambush = {.chain = kTrollChain},
    .loot = {.coins = {{Coin::Medium, {-5, 5}}}, .easyCredit = 5},
};
/// With the hero this near, it casts the balls only so often out of 100.
constexpr float kStrikeRange = 35;
constexpr int kNearBallsChance = 40;
/// Where the balls hang, from the hero's feet.
constexpr Toss kBallBeside{{24, 29}, {20, 24}}, kBallAbove{{-6, 6}, {30, 34}};
constexpr float kStrikeHeight = 30;

}  // namespace

TrollShamanCont::TrollShamanCont() : WalkingEnemy(kShaman) {}

void TrollShamanCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("Lightningball", &TrollShamanCont::Lightningball, "LightningballSpawnEffect",
                        &TrollShamanCont::LightningballSpawnEffect, "Lightning", &TrollShamanCont::Lightning,
                        "StaffEffect", &TrollShamanCont::StaffEffect);
}

void TrollShamanCont::ChooseAttack() {
    if (ReadyToShoot()) {
        // Beyond kStrikeRange it always casts the balls; within it, a roll above 40 brings the
        // strikes.
        ATTACK(HeroWithin(kStrikeRange) && Percent() > kNearBallsChance ? kStrikes : kBalls);
    } else if (ReadyToShootDown()) {
        ATTACK(kBalls);
    }
}

void TrollShamanCont::ATTACK_ACTION(int Number) {
    // The mirrored toss puts this ball 24 to 29 to the hero's left, and event 2 puts one in the
    // same range to the right.
    if (attack == kBalls && Number == 0) HangBall(kBallBeside(random()) * Vec2{-1, 1});
    if (attack == kBalls && Number == 1) HangBall(kBallAbove(random()));
    if (attack == kBalls && Number == 2) HangBall(kBallBeside(random()));
    if (attack == kStrikes && Number == 0) SpawnAttack(StaffEffect, SpawnPos);
    // The pairs step outward by 14: 9, then 23, then 37.
    if (attack == kStrikes && Number == 1) StrikeBothSides(9);
    if (attack == kStrikes && Number == 2) StrikeBothSides(23);
    if (attack == kStrikes && Number == 3) StrikeBothSides(37);
}

void TrollShamanCont::HangBall(Vec2 fromHero) const {
    // The place is fixed from the hero's position at this moment, with the depth set to 0.
    SpawnAttack(Lightningball, Vec3(Vec2(HC->position()) + fromHero, 0), rotation());
    SpawnAttack(LightningballSpawnEffect, SpawnPos);
}

void TrollShamanCont::StrikeBothSides(float distance) const {
    for (const float x : {distance, -distance}) {
        // From x 100, a distance of 23 strikes at 123 and 77.
        Ride(SpawnAttack(Lightning, {position().x + x, position().y + kStrikeHeight, 0}, Lightning->root().rotation()));
    }
}

}  // namespace ember
