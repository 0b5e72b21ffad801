#include "engine/animation/AnimationMachine.h"
#include "engine/render/Particles.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "level/LinkToObjects.h"
#include "level/Riding.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {

void HeroController::DescribeSpells(Description& type) {
    using Hero = HeroController;
    SpellCaster::Describe(type);
    type.Required("HealbuffDuration", &Hero::Healbuff, &TimedSpell::duration);
    type.Required("FireTrailsDuration", &Hero::FireTrails, &TimedSpell::duration);
    type.Required("ArmageddonDuration", &Hero::Armageddon, &TimedSpell::duration);
    type.Required("IceFlurryDuration", &Hero::IceFlurry, &TimedSpell::duration);
    type.Required("WindBladesDuration", &Hero::WindBlades, &TimedSpell::duration);
    type.Required("ReflectiveShieldDuration", &Hero::ReflectiveShield, &TimedSpell::duration);
    type.Required("AttackSpeedDuration", &Hero::AttackSpeed, &TimedSpell::duration);
    type.Field("ReturnAuraDamage", &Hero::ReturnAuraDamage);

    type.Required("ReflectiveShieldObj", &Hero::ReflectiveShieldObj);
    type.Required("FootFire_R", &Hero::FootFire_R);
    type.Required("FootFire_L", &Hero::FootFire_L);
    type.Required("KolenoFire_R", &Hero::KolenoFire_R);
    type.Required("KolenoFire_L", &Hero::KolenoFire_L);
    type.Required("HealbuffEffect", &Hero::HealbuffEffect);
    type.Required("WindBladesEffect", &Hero::WindBladesEffect);
    type.Required("WindBladesEffect_2", &Hero::WindBladesEffect_2);
    type.Required("AttackSpeedEffect", &Hero::AttackSpeedEffect);
    type.Required("HealbuffColorOn", &Hero::HealbuffColorOn);
    type.Required("HealbuffColorOff", &Hero::HealbuffColorOff);

    type.Required("Lightning", &Hero::Lightning);
    type.Required("LightningBig", &Hero::LightningBig);
    type.Required("HealEffect", &Hero::HealEffect);
    type.Required("FireDamageEffect", &Hero::FireDamageEffect);
    type.Required("FireTrail", &Hero::FireTrail);
    type.Required("Meteorit", &Hero::Meteorit);
    type.Required("IcePursuer", &Hero::IcePursuer);
    type.Required("IceSpikeFlurry", &Hero::IceSpikeFlurry);
    type.Required("LightningJumpExp", &Hero::LightningJumpExp);
    type.Required("LightningExplosion", &Hero::LightningExplosion);
    type.Required("WindBlade", &Hero::WindBlade);
    type.Required("TornadoSpawnEffect", &Hero::TornadoSpawnEffect);
    type.Required("ReflectiveShieldDestroy", &Hero::ReflectiveShieldDestroy);
    type.Required("ShadowClone", &Hero::ShadowClone);
    type.Required("ReturnAura", &Hero::ReturnAura);
    type.Required("ReturnAuraDamageEffect", &Hero::ReturnAuraDamageEffect);
    type.Required("AttackSpeedUseEffect", &Hero::AttackSpeedUseEffect);

    type.Required("HealUseSound", &Hero::HealUseSound);
    type.Required("IceFlurrySpawnSound", &Hero::IceFlurrySpawnSound);
    type.Required("LightningJumpSound", &Hero::LightningJumpSound);
    type.Required("AttackSpeedBuffSound", &Hero::AttackSpeedBuffSound);
}

void HeroController::CastMainSpell() {
    switch (mainSpell()) {
        case MainSpell::Fire: CastFire(); return HS->SpendMana(HS->FireballManaReq);
        case MainSpell::Ice: CastIce(Owns(store(), SpellUpgrade::Ice3)); return HS->SpendMana(HS->IceSpikeManaReq);
        case MainSpell::Lightning: return CastBeam();
        case MainSpell::Wind:
            for (Object* tornado : CastWind()) {
                if (tornado) RidePlatform(*tornado, currentPlatform);
            }
            return HS->SpendMana(HS->TornadoManaReq);
    }
}

void HeroController::CastBeam() {
    if (CurrentLightning) CurrentLightning->Destroy();
    CurrentLightning = LaunchAhead(Owns(store(), SpellUpgrade::Lightning3) ? LightningBig : Lightning);
    PaceBeam();
    SoundPlay(LightningSpawn);
    LightningSparksTimer = 0;
    Anim->SetFloat("AttackNumber", 1);
}

void HeroController::KeepBeam() {
    if (!CurrentLightning) return;
    CurrentLightning->SetPosition(SpawnPos_1->position());
    PaceBeam();
    HS->SpendMana(HS->LightningManaReq * AttackSpeedMultiplier * dt());
    if (!Attack) {
        CurrentLightning->Destroy();
    } else if (HS->mana <= 0) {
        ACTION_END(kAttack);
        CANV->ManaLow();
    }
    if (Owns(store(), SpellUpgrade::Lightning2)) KeepSparks();
}

// The beam's second part pulses its hitbox, as fast as the hero attacks.
void HeroController::PaceBeam() {
    const auto* parts = CurrentLightning->Get<LinkToObjects>();
    auto* pulse = parts ? parts->Part<AnimationMachine>(2) : nullptr;
    if (pulse) pulse->SetFloat("AttackSpeedMultiplier", AttackSpeedMultiplier);
}

}  // namespace ember
