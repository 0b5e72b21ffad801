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
    type.Field("Damage", &EnemyHitbox::Damage);
    type.Field("PushX", &EnemyHitbox::PushX);
    type.Field("PushY", &EnemyHitbox::PushY);
    type.Field("CanBlock", &EnemyHitbox::CanBlock);
    type.Field("blocked", &EnemyHitbox::blocked);
    type.Field("OneShot", &EnemyHitbox::OneShot);
    type.Field("HitboxType", &EnemyHitbox::HitboxType);
    type.Field("DamageType", &EnemyHitbox::DamageType);
    type.Field("DebuffDamage", &EnemyHitbox::DebuffDamage);
    type.Field("DebuffTime", &EnemyHitbox::DebuffTime);
    type.Field("ParryMissile", &EnemyHitbox::ParryMissile);
    type.Field("ParryPos", &EnemyHitbox::ParryPos);
    type.Field("ParryVelocityX", &EnemyHitbox::ParryVelocityX);
    type.Field("ParryVelocityY", &EnemyHitbox::ParryVelocityY);
    type.Field("DamageSound", &EnemyHitbox::DamageSound);
    type.Field("DamageEffect", &EnemyHitbox::DamageEffect);
    type.Field("ExplosiveEffect", &EnemyHitbox::ExplosiveEffect);
    type.Operation("EXPLOSIVE", &EnemyHitbox::EXPLOSIVE);
}

void EnemyHitbox::OnLoad(Reader& reader) {
    if (HitboxType == hitboxType::MissileExplosive && !ExplosiveEffect) {
        reader.node.Fail("an explosive missile needs", "ExplosiveEffect");
    }
}

void EnemyHitbox::OnStart() {
    if (!IsEasy(store())) return;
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
    if (!other.Is("Ground") || std::exchange(one, true)) return;
    EnemyHitbox& missile = *Get<EnemyHitbox>();
    missile.hero->SpawnAttack(Explosive, position(), rotation());
    missile.Destr();
}

}  // namespace ember
