/*
 * Runs a shadow clone from its coming to its going. Its element is read from the "AttackType" of
 * its animation machine, which decides the flames in its hands, the spell it casts and whether it
 * sparks. Clips call the operations to attack, turn and play sounds, while `OnFrame` counts down
 * its life. Its attacks are launched through the hero, even when the clone is hostile.
 */
#include "hero/HeroShadowClone.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kWaitForSparks = 1;

// The machine's value is the only record of the element, so the creator has to set it before
// `OnStart` picks the effects.
MainSpell SpellOf(const AnimationMachine& machine) { return static_cast<MainSpell>(machine.GetFloat("AttackType")); }

}  // namespace

void HeroShadowClone::Describe(Description& type) {
    using Clone = HeroShadowClone;
    SpellCaster::Describe(type);
    type.Needs<AnimationMachine>();
    type.Needs<SoundSource>();
    type.RequiredFields("Hero", &Clone::Hero, "SpawnEffect", &Clone::SpawnEffect);
    // Joins a name and a hand, so that "FireEffect" is read from "FireEffect_R" and
    // "FireEffect_L".
    const auto hands = [&](const std::string& name, Hands Clone::*pair) {
        type.Required(name + "_R", pair, &Hands::right);
        type.Required(name + "_L", pair, &Hands::left);
    };
    hands("FireEffect", &Clone::FireEffect);
    hands("IceEffect", &Clone::IceEffect);
    hands("LightningEffect", &Clone::LightningEffect);
    hands("WindEffect", &Clone::WindEffect);
    type.RequiredFields("Lightning", &Clone::Lightning, "LightningBig", &Clone::LightningBig, "LifetimeDuration",
                        &Clone::LifetimeDuration);
    type.Field("EnemyClone", &Clone::EnemyClone);
    type.Operations("ATTACK", &Clone::ATTACK, "ATTACK_NUMBER_SWITCH", &Clone::ATTACK_NUMBER_SWITCH, "ROTATE_TO_HERO",
                    &Clone::ROTATE_TO_HERO, "SoundPlay", &Clone::SoundPlay);
}

void HeroShadowClone::OnStart() {
    Spawn(SpawnEffect, position(), rotation());
    Anim = Get<AnimationMachine>();
    // The order of this array has to match the values of `MainSpell`. A value outside it makes
    // `at` throw.
    const Hands& hands =
        *std::array{&FireEffect, &IceEffect, &LightningEffect, &WindEffect}.at(static_cast<size_t>(SpellOf(*Anim)));
    hands.right->SetActive(true);
    hands.left->SetActive(true);
    if (SpellOf(*Anim) == MainSpell::Lightning && Owns(store(), SpellUpgrade::Lightning3)) {
        Lightning->SetActive(false);
        LightningBig->SetActive(true);
    }
    if (!EnemyClone) return;
    Anim->SetTrigger("EnemyCloneIdle");
    Anim->SetFloat("EnemyClone", 1);
    ROTATE_TO_HERO();
}

void HeroShadowClone::OnFrame() {
    // `IdleTimer` is never set back, so the sparks begin after one second and go on until the
    // clone ends.
    if (SpellOf(*Anim) == MainSpell::Lightning && Owns(store(), SpellUpgrade::Lightning2)) {
        if ((IdleTimer += dt()) >= kWaitForSparks) KeepSparks();
    }
    if ((LifetimeTimer += dt()) < LifetimeDuration) return;
    Spawn(SpawnEffect, position(), rotation());
    object().Destroy();
}

void HeroShadowClone::ATTACK() {
    switch (SpellOf(*Anim)) {
        case MainSpell::Fire: {
            auto* hostile = CastFire().Get<EnemyHitbox>();
            // Without the first fire upgrade the fireball's `EnemyHitbox`, if it has one, gets the
            // damage type `No`.
            if (hostile && !Owns(store(), SpellUpgrade::Fire1)) hostile->DamageType = EnemyHitbox::damageType::No;
            break;
        }
        case MainSpell::Ice: CastIce(true); break;  // Its big spikes need no upgrade.
        case MainSpell::Lightning: break;
        case MainSpell::Wind: CastWind(); break;
    }
}

void HeroShadowClone::ATTACK_NUMBER_SWITCH(int number) {
    if (number == 1 || number == 2) {
        // The machine counts its attacks from 0, so 1 becomes 0 and 2 becomes 1. Another number
        // starts no clip, but a lightning clone still plays its sound.
        Anim->SetFloat("AttackNumber", number - 1);
        Anim->SetTrigger("AttackTrigger");
    }
    if (SpellOf(*Anim) == MainSpell::Lightning) SoundPlay(LightningSpawn);
}

void HeroShadowClone::ROTATE_TO_HERO() {
    // Straight above or below the hero there is no side to turn to, so the clone keeps its facing.
    if (!EnemyClone || Hero->position().x == position().x) return;
    rotateRight = Hero->position().x > position().x;
    object().SetRotation(Facing(rotateRight));
}

void HeroShadowClone::SoundPlay(const Sound* clip) { Get<SoundSource>()->PlayOneShot(clip); }

Object& HeroShadowClone::Launch(const Template* attack, Vec3 at, Quat facing) {
    // Going through the hero's own `SpawnAttack` gives the clone's attacks the same treatment as
    // the hero's.
    return Hero->SpawnAttack(attack, at, facing);
}

}  // namespace ember
