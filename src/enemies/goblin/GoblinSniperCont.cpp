#include "enemies/goblin/GoblinSniperCont.h"

#include "enemies/goblin/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kSniper{
    .gait = {.backRunLimit = 1.5f},
    .patrol = {.slowedByFrost = true},
    .ambush = {.chain = kSmallGoblinChain},
    .loot = {.coins = {{Coin::Little, {-10, 5}}, {Coin::Little, {-5, 5}}, {Coin::Little, {5, 10}}}, .easyCredit = 3},
};
/// Out of 100, how often it shoots at a hero on its own level.
constexpr int kShotChance = 65;
/// The near, the middle and the far grenade.
constexpr Toss kLobs[] = {{{5, 40}, {30, 55}}, {{45, 75}, {60, 75}}, {{80, 100}, {30, 55}}};
/// Degrees a second by which a grenade tumbles forward, whichever way it is lobbed.
constexpr float kTumble = -400;

}  // namespace

GoblinSniperCont::GoblinSniperCont() : WalkingEnemy(kSniper) {}

void GoblinSniperCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("SpawnPos_2", &GoblinSniperCont::SpawnPos_2, "Bullet", &GoblinSniperCont::Bullet,
                        "BulletSpawnEffect", &GoblinSniperCont::BulletSpawnEffect, "Grenade",
                        &GoblinSniperCont::Grenade);
}

void GoblinSniperCont::ChooseAttack() {
    if (ReadyToShoot()) {
        ATTACK(Percent() <= kShotChance ? kShot : kGrenades);
    } else if (ReadyToShootDown()) {
        ATTACK(kGrenades);
    }
}

void GoblinSniperCont::ATTACK_ACTION(int /*Number*/) {
    if (attack == kShot) {
        SpawnAttack(Bullet, SpawnPos);
        Spawn(BulletSpawnEffect, SpawnPos_2->position(), rotation());
    } else if (attack == kGrenades) {
        for (const Toss& lob : kLobs) {
            Throw(Grenade, SpawnPos, lob(random()) * Vec2{direction(), 1}, kTumble * direction());
        }
    }
}

}  // namespace ember
