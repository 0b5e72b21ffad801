/*
 * Defines a walking enemy that fights at range: ChooseAttack rolls for spear or boulder,
 * BeginAttack aims the spear, and numbered events in ATTACK_ACTION release the weapon.
 */
#include "enemies/frost/SavageCont.h"

#include <algorithm>

#include "enemies/frost/Roster.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kSavage{
    .gait = {.backRunLimit = 1.5f},
    .patrol = {.slowedByFrost = true},
    .ambush = kFrostAmbush,
    .fling = {{95, 110}, {38, 48}},
    .loot = kFrostLoot,
};
constexpr int kSpearChance = 65;

}  // namespace

SavageCont::SavageCont() : WalkingEnemy(kSavage) {}

void SavageCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("SpawnPos_2", &SavageCont::SpawnPos_2, "Spear", &SavageCont::Spear, "IceBoulder",
                        &SavageCont::IceBoulder, "IceBoulderDestrEffect", &SavageCont::IceBoulderDestrEffect);
}

void SavageCont::ChooseAttack() {
    if (!ReadyToShoot()) return;
    // A roll up to 65 throws the spear, and a higher one the boulder.
    ATTACK(Percent() <= kSpearChance ? kSpear : kBoulder);
}

void SavageCont::BeginAttack() {
    WalkingEnemy::BeginAttack();
    if (attack == kSpear) Aim();
}

void SavageCont::ATTACK_ACTION(int Number) {
    if (attack == kSpear && Number == 0) SpawnAlong(Spear, SpawnPos);
    // Aims again during the clip, so that the throw follows a hero who has moved since
    // BeginAttack.
    if (attack == kSpear && Number == 1) Aim();
    if (attack == kBoulder && Number == 0) SpawnAlong(IceBoulderDestrEffect, SpawnPos_2);
    // Speed and spin both follow direction(), so the throw is mirrored when it faces the other
    // way.
    if (attack == kBoulder && Number == 1) Throw(IceBoulder, SpawnPos_2, {70 * direction(), -80}, -250 * direction());
}

// A hero 20 away gives 30. The limits hold from 10 inward, at 15, and from 42 outward, at 63.
void SavageCont::Aim() { ANIM->SetFloat("Attack_1_Range", std::clamp(1.5f * std::abs(ToHero().x), 15.f, 63.f)); }

}  // namespace ember
