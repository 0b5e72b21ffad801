/*
 * Runs an archer that picks among three attacks by the hero's distance and lets numbered animation
 * events fire them. The fans go through Shoot, which takes its points from one ordered list; the
 * arrows from the sky are placed over the hero instead. AMBUSH_ARROWS is an operation of its own
 * and does not look at attack.
 */
#include "enemies/troll/TrollArcherCont.h"

#include "enemies/troll/Roster.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr WalkerTraits kArcher{
    .gait = kTrollShooterGait,
    .patrol = {.slowedByFrost = true},
    .ambush = {.chain = kTrollChain},
    .loot = {.coins = {{Coin::Medium, {-12, -3}},
                       {Coin::Little, {-12, -3}},
                       {Coin::Little, {3, 12}},
                       {Coin::Little, {3, 12}}},
             .easyCredit = 8},
};
/// It may leap away from a hero within this. At one beyond, it shoots the small volley so often out of 100.
constexpr float kNearRange = 30;
constexpr int kFarVolleyChance = 60;
constexpr size_t kSmallFan = 3, kFullFan = 5;
constexpr Dice kSkyScatter{-10, 10};

}  // namespace

TrollArcherCont::TrollArcherCont() : WalkingEnemy(kArcher) {}

void TrollArcherCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("SpawnPos_2", &TrollArcherCont::SpawnPos_2, "SpawnPos_3", &TrollArcherCont::SpawnPos_3,
                        "SpawnPos_4", &TrollArcherCont::SpawnPos_4, "SpawnPos_5", &TrollArcherCont::SpawnPos_5, "Arrow",
                        &TrollArcherCont::Arrow, "Arrow_2", &TrollArcherCont::Arrow_2, "ArrowShotSound",
                        &TrollArcherCont::ArrowShotSound, "MagicWhoosh", &TrollArcherCont::MagicWhoosh, "JumpSound",
                        &TrollArcherCont::JumpSound);
    type.Operation("AMBUSH_ARROWS", &TrollArcherCont::AMBUSH_ARROWS);
}

void TrollArcherCont::ChooseAttack() {
    // This comes first and returns: when ReadyToShootDown() holds, the sky arrows are the only
    // choice.
    if (ReadyToShootDown()) return ATTACK(kSkyArrows);
    if (!ReadyToShoot()) return;
    if (HeroWithin(kNearRange)) {
        // Three of the seven entries leap away, and two go to each of the other attacks.
        ATTACK(Pick({kVolley, kVolley, kSkyArrows, kSkyArrows, kBackJump, kBackJump, kBackJump}));
    } else {
        ATTACK(Percent() <= kFarVolleyChance ? kVolley : kSkyArrows);
    }
}

void TrollArcherCont::ATTACK_ACTION(int Number) {
    if (attack == kVolley) Shoot(Arrow, kSmallFan);
    if (attack == kSkyArrows && Number == 0) Shoot(Arrow_2, kFullFan);
    if (attack == kSkyArrows && Number == 1) CallSkyArrows();
    if (attack == kBackJump && Number == 0) JumpBack();
    // The leap's second event looses all five arrows, against three for kVolley.
    if (attack == kBackJump && Number == 1) Shoot(Arrow, kFullFan);
}

void TrollArcherCont::AMBUSH_ARROWS() { Shoot(Arrow, kFullFan); }

void TrollArcherCont::Shoot(const Template* arrow, size_t count) {
    const std::array<const Object*, kFullFan> fan{SpawnPos, SpawnPos_2, SpawnPos_3, SpawnPos_4, SpawnPos_5};
    // The count takes the front of the fan, so the order of the points matters, and it must not
    // exceed the five there are.
    for (const Object* point : std::span(fan).first(count)) SpawnAlong(arrow, point);
    SOUND_PLAY(ArrowShotSound);
}

void TrollArcherCont::CallSkyArrows() {
    for (const float height : {70.f, 80.f}) {
        // Each arrow rolls its own scatter: for a hero at x 40, both start between 30 and 50, one
        // 70 above him and the other 80.
        SpawnAttack(Arrow_2, {HC->position().x + kSkyScatter(random()), HC->position().y + height, 0}, Roll(-90));
    }
    SOUND_PLAY(MagicWhoosh);
}

// To either side, wherever the hero is, and no shorter for frost.
void TrollArcherCont::JumpBack() {
    // The turn precedes the velocity, which goes against the new facing at 60.
    Face(Pick({true, false}));
    RB->velocity = {-60 * direction(), 90};
    SOUND_PLAY(JumpSound);
}

}  // namespace ember
