/*
 * Chooses among three attacks by distance and carries each out when its clip calls
 * `ATTACK_ACTION`. The event's number is ignored, since what happens depends on `attack` alone.
 * Sphere and sparks leave from `SpawnPos`, while the dash moves the demon itself.
 */
#include "enemies/demon/DemonLightningCont.h"

#include "enemies/demon/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kLightningDemon{
    .ambush = {.chain = kDemonChain},
    .loot = kDemonCasterLoot,
};
/// The sparks that go to each side, and the one that goes up.
constexpr Toss kSideSparks[] = {{{5, 125}, {35, 80}}, {{5, 125}, {30, 70}}, {{5, 125}, {25, 60}}};
constexpr Toss kMiddleSpark{{-15, 15}, {35, 55}};

}  // namespace

DemonLightningCont::DemonLightningCont() : WalkingEnemy(kLightningDemon) {}

void DemonLightningCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("LightningSphere", &DemonLightningCont::LightningSphere, "LightningSpark",
                        &DemonLightningCont::LightningSpark);
}

void DemonLightningCont::ChooseAttack() {
    if (ReadyInMelee()) {
        ATTACK(Pick({kSphere, kSparks, kBoltDash}));
    } else if (ReadyInBand(2)) {
        // The dash is left out at this distance, and the wait is twice as long.
        ATTACK(Pick({kSphere, kSparks}));
    }
}

void DemonLightningCont::ATTACK_ACTION(int /*Number*/) {
    if (attack == kSphere) {
        SpawnAttack(LightningSphere, SpawnPos);
        Flash(LightningSphere, SpawnPos);
    }
    if (attack == kSparks) ScatterSparks();
    if (attack == kBoltDash) Lunge(140);
}

void DemonLightningCont::ScatterSparks() {
    for (const float side : {1.f, -1.f}) {
        // Three tosses for each of two sides make six sparks, and the middle one makes seven. The
        // factor flips only the sideways part: 60, 50 becomes -60, 50. Each toss is rolled afresh,
        // so the sides don't mirror each other.
        for (const Toss& toss : kSideSparks) Throw(LightningSpark, SpawnPos, toss(random()) * Vec2{side, 1});
    }
    Throw(LightningSpark, SpawnPos, kMiddleSpark(random()));
    Flash(LightningSpark, SpawnPos);
}

}  // namespace ember
