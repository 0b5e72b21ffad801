/*
 * Holds the part of a boss fight that two partners share: the choice between near and far, the
 * shot from SpawnPos, the back-run and the linked death.
 */
#include "enemies/troll/TrollBoss.h"

#include "enemies/troll/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr float kNearRange = 32;

}  // namespace

TrollBoss::TrollBoss(const BossTraits& traits) : WalkingBoss(traits, kTrollBossGait) {}

void TrollBoss::Describe(Description& type) {
    WalkingBoss::Describe(type);
    type.RequiredFields("Missile", &TrollBoss::Missile, "MissileSpawnEffect", &TrollBoss::MissileSpawnEffect);
}

void TrollBoss::BeginAttack() {
    // The swap lasts for the attack, so ATTACK_ACTION sees kFar too.
    if (attack == kNear && !HeroWithin(kNearRange)) attack = kFar;
    ShowAttack(AttackPose());
}

void TrollBoss::Die() {
    WalkingBoss::Die();
    partner().DMG(false, false);
}

void TrollBoss::BackOff() {
    legs.Run(*this, RunType::Backward);
    // With a duration of 3, a timer at 2.5 falls to 1.5.
    cooldownTimer -= cooldownDuration / 3;
}

Object& TrollBoss::Shoot(const Template* missile) const {
    SpawnAttack(MissileSpawnEffect, SpawnPos);
    return SpawnAttack(missile, SpawnPos);
}

}  // namespace ember
