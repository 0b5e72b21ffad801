/*
 * Keeps the damage of a hero's attack in step with the hero's power. The authored value is stored
 * at the start, and each later enabling scales it afresh and forgets the enemies already hit.
 * Contacts and explosions go to the shared `Hitbox` code.
 */
#include "hero/HeroHitbox.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"

namespace ember {
namespace {

constexpr float kHealBuffFactor = 1.25f;

}  // namespace

void HeroHitbox::Describe(Description& type) {
    Hitbox::Describe(type);
    type.Required("Hero", &HeroHitbox::Hero);
    type.Fields("damage", &HeroHitbox::damage, "HitboxType", &HeroHitbox::HitboxType, "DamageType",
                &HeroHitbox::DamageType, "TextOnEnemyX", &HeroHitbox::TextOnEnemyX, "TextOnEnemyY",
                &HeroHitbox::TextOnEnemyY, "DamageSound", &HeroHitbox::DamageSound, "AudioSourceDamageSound",
                &HeroHitbox::AudioSourceDamageSound, "DamageEffect", &HeroHitbox::DamageEffect, "NotMultiplyDamage",
                &HeroHitbox::NotMultiplyDamage, "OneShot", &HeroHitbox::OneShot);
}

void HeroHitbox::OnLoad(Reader& reader) {
    if (HitboxType == hitboxType::MissileExplosive && !(DestrEffect && DestrEffect->Get<HeroHitbox>())) {
        reader.node.Fail("an explosive missile needs a HeroHitbox on its", "DestrEffect");
    }
    if (DamageSound && !AudioSourceDamageSound && !Get<SoundSource>()) {
        reader.node.Fail("there is no SoundSource to play", "DamageSound");
    }
}

void HeroHitbox::OnEnable() {
    DamagedEnemies.clear();
    // Before `OnStart` has run, `startDamage` is still 0 and scaling would wipe out the authored
    // damage.
    if (started()) ScaleDamage();
}

void HeroHitbox::OnStart() {
    startDamage = damage;
    ScaleDamage();
}

void HeroHitbox::ScaleDamage() {
    if (NotMultiplyDamage) return;
    // Authored damage 20 with a multiplier of 1.5 and the heal buff gives 20 * 1.5 * 1.25 = 37.5.
    // Starting from `startDamage` keeps repeated enablings from compounding, and a buff gained
    // later counts only from the next one.
    damage = startDamage * Hero->HS->SpellDamageMultiplier * (Hero->Healbuff ? kHealBuffFactor : 1);
}

void HeroHitbox::OnVolumeEnter(Object& other) { EndOnGround(other, HitboxType); }

void HeroHitbox::EXPLOSIVE() { Burst(*Hero, DestrEffect); }

}  // namespace ember
