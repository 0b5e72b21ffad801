/*
 * Carries the settings of a hit on the hero and ends the missile that bears them. Contacts go to
 * `EndOnGround` with the hitbox's type, and `EXPLOSIVE` bursts it into `ExplosiveEffect`.
 * `EnemyExplosiveDelaySpawn` sits on the same object and uses its hitbox to reach the hero, spawn
 * an explosion on the first ground contact and end the missile.
 */
#include "enemies/common/EnemyHitbox.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kEasyFactor = 0.75f;

}  // namespace

void EnemyHitbox::Describe(Description& type) {
    Hitbox::Describe(type);
    type.Required("hero", &EnemyHitbox::hero);
    type.Fields("Damage", &EnemyHitbox::Damage, "PushX", &EnemyHitbox::PushX, "PushY", &EnemyHitbox::PushY, "CanBlock",
                &EnemyHitbox::CanBlock, "blocked", &EnemyHitbox::blocked, "OneShot", &EnemyHitbox::OneShot,
                "HitboxType", &EnemyHitbox::HitboxType, "DamageType", &EnemyHitbox::DamageType, "DebuffDamage",
                &EnemyHitbox::DebuffDamage, "DebuffTime", &EnemyHitbox::DebuffTime, "ParryMissile",
                &EnemyHitbox::ParryMissile, "ParryPos", &EnemyHitbox::ParryPos, "ParryVelocityX",
                &EnemyHitbox::ParryVelocityX, "ParryVelocityY", &EnemyHitbox::ParryVelocityY, "DamageSound",
                &EnemyHitbox::DamageSound, "DamageEffect", &EnemyHitbox::DamageEffect, "ExplosiveEffect",
                &EnemyHitbox::ExplosiveEffect);
    type.Operation("EXPLOSIVE", &EnemyHitbox::EXPLOSIVE);
}

void EnemyHitbox::OnLoad(Reader& reader) {
    // Checked at load, since `EXPLOSIVE` passes the effect on without checking it.
    if (HitboxType == hitboxType::MissileExplosive && !ExplosiveEffect) {
        reader.node.Fail("an explosive missile needs", "ExplosiveEffect");
    }
}

void EnemyHitbox::OnStart() {
    if (!IsEasy(store())) return;
    // On easy a `Damage` of 20 becomes 15 and a `DebuffTime` of 4 becomes 3.
    Damage *= kEasyFactor;
    DebuffTime *= kEasyFactor;
}

void EnemyHitbox::OnVolumeEnter(Object& other) { EndOnGround(other, HitboxType); }

void EnemyHitbox::EXPLOSIVE() { Burst(*hero, ExplosiveEffect); }

void EnemyExplosiveDelaySpawn::Describe(Description& type) {
    type.Needs<EnemyHitbox>();
    type.Required("Explosive", &EnemyExplosiveDelaySpawn::Explosive);
}

void EnemyExplosiveDelaySpawn::OnVolumeEnter(Object& other) {
    // The tag is tested first, so other contacts leave `one` clear; a second ground contact stops
    // here.
    if (!other.Is("Ground") || std::exchange(one, true)) return;
    EnemyHitbox& missile = *Get<EnemyHitbox>();
    missile.hero->SpawnAttack(Explosive, position(), rotation());
    missile.Destr();
}

}  // namespace ember
