/*
 * Reads the data of the hero's spells, casts the main spell and keeps the lightning beam going.
 * Fire, ice and wind pay their mana once for each cast. Lightning instead leaves a beam in
 * `CurrentLightning`, which `KeepBeam` moves, paces and charges for by the time that passes. That
 * beam lasts while `Attack` is set, and running out of mana ends the attack.
 */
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
    // The fields that the hero shares with its clone are described by their common base.
    SpellCaster::Describe(type);
    // Each duration is read straight into the timer of its spell, so "HealbuffDuration" fills
    // `Healbuff.duration`. The running state of the timer isn't part of the data.
    type.Required("HealbuffDuration", &Hero::Healbuff, &TimedSpell::duration);
    type.Required("FireTrailsDuration", &Hero::FireTrails, &TimedSpell::duration);
    type.Required("ArmageddonDuration", &Hero::Armageddon, &TimedSpell::duration);
    type.Required("IceFlurryDuration", &Hero::IceFlurry, &TimedSpell::duration);
    type.Required("WindBladesDuration", &Hero::WindBlades, &TimedSpell::duration);
    type.Required("ReflectiveShieldDuration", &Hero::ReflectiveShield, &TimedSpell::duration);
    type.Required("AttackSpeedDuration", &Hero::AttackSpeed, &TimedSpell::duration);
    type.Field("ReturnAuraDamage", &Hero::ReturnAuraDamage);

    type.RequiredFields("ReflectiveShieldObj", &Hero::ReflectiveShieldObj, "FootFire_R", &Hero::FootFire_R,
                        "FootFire_L", &Hero::FootFire_L, "KolenoFire_R", &Hero::KolenoFire_R, "KolenoFire_L",
                        &Hero::KolenoFire_L, "HealbuffEffect", &Hero::HealbuffEffect, "WindBladesEffect",
                        &Hero::WindBladesEffect, "WindBladesEffect_2", &Hero::WindBladesEffect_2, "AttackSpeedEffect",
                        &Hero::AttackSpeedEffect, "HealbuffColorOn", &Hero::HealbuffColorOn, "HealbuffColorOff",
                        &Hero::HealbuffColorOff);

    type.RequiredFields("Lightning", &Hero::Lightning, "LightningBig", &Hero::LightningBig, "HealEffect",
                        &Hero::HealEffect, "FireDamageEffect", &Hero::FireDamageEffect, "FireTrail", &Hero::FireTrail,
                        "Meteorit", &Hero::Meteorit, "IcePursuer", &Hero::IcePursuer, "IceSpikeFlurry",
                        &Hero::IceSpikeFlurry, "LightningJumpExp", &Hero::LightningJumpExp, "LightningExplosion",
                        &Hero::LightningExplosion, "WindBlade", &Hero::WindBlade, "TornadoSpawnEffect",
                        &Hero::TornadoSpawnEffect, "ReflectiveShieldDestroy", &Hero::ReflectiveShieldDestroy,
                        "ShadowClone", &Hero::ShadowClone, "ReturnAura", &Hero::ReturnAura, "ReturnAuraDamageEffect",
                        &Hero::ReturnAuraDamageEffect, "AttackSpeedUseEffect", &Hero::AttackSpeedUseEffect);

    type.RequiredFields("HealUseSound", &Hero::HealUseSound, "IceFlurrySpawnSound", &Hero::IceFlurrySpawnSound,
                        "LightningJumpSound", &Hero::LightningJumpSound, "AttackSpeedBuffSound",
                        &Hero::AttackSpeedBuffSound);
}

void HeroController::CastMainSpell() {
    switch (mainSpell()) {
        case MainSpell::Fire: CastFire(); return HS->SpendMana(HS->FireballManaReq);
        case MainSpell::Ice: CastIce(Owns(store(), SpellUpgrade::Ice3)); return HS->SpendMana(HS->IceSpikeManaReq);
        // Nothing is paid here, since `KeepBeam` takes the mana bit by bit.
        case MainSpell::Lightning: return CastBeam();
        case MainSpell::Wind:
            // The result may have empty places, which are skipped. The mana below is for the whole
            // cast, however many tornadoes it made.
            for (Object* tornado : CastWind()) {
                if (tornado) RidePlatform(*tornado, currentPlatform);
            }
            return HS->SpendMana(HS->TornadoManaReq);
    }
}

void HeroController::CastBeam() {
    // Only one beam is tracked. An earlier one that was merely replaced would no longer be moved,
    // paced or ended by `KeepBeam`.
    if (CurrentLightning) CurrentLightning->Destroy();
    CurrentLightning = LaunchAhead(Owns(store(), SpellUpgrade::Lightning3) ? LightningBig : Lightning);
    // Paced at once, so that its first pulses already match the hero's attack speed.
    PaceBeam();
    SoundPlay(LightningSpawn);
    LightningSparksTimer = 0;
    Anim->SetFloat("AttackNumber", 1);
}

void HeroController::KeepBeam() {
    if (!CurrentLightning) return;
    // The beam is a separate object, so it has to be brought back to the hand as the hero moves.
    CurrentLightning->SetPosition(SpawnPos_1->position());
    // Repeated while the beam lasts, so that a speed buff which starts or ends in the middle of it
    // takes effect.
    PaceBeam();
    // The cost is for a second at normal speed. With a cost of 10, a multiplier of 1.5 and a frame
    // of 0.02 seconds it takes 0.3 mana.
    HS->SpendMana(HS->LightningManaReq * AttackSpeedMultiplier * dt());
    // The beam object goes only when `Attack` is found cleared. Empty mana ends the attack, and
    // leaves the removal to this check.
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
    // A beam without linked parts, or whose part has no animation machine, keeps its own pace.
    auto* pulse = parts ? parts->Part<AnimationMachine>(2) : nullptr;
    if (pulse) pulse->SetFloat("AttackSpeedMultiplier", AttackSpeedMultiplier);
}

}  // namespace ember
