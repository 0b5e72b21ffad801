/*
 * Keeps the hero's timed spells running and cools the two skill slots. KeepSpells goes through
 * them in turn with the same dt and has to run once a frame, since the timers advance nowhere else
 * in this code. For spells that make attacks, Due says when the next one is owed, and Expire then
 * ends the spell and switches off its look.
 */
#include <algorithm>

#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "level/Riding.h"
#include "shell/CanvasScript.h"

namespace ember {
namespace {

constexpr float kTrailInterval = 0.25f, kMeteorInterval = 0.05f, kFlurryInterval = 0.075f, kBladeInterval = 0.1f;
/// Up to this second of the rain only one meteor in four is heard.
constexpr float kMuffledMeteors = 3.9f;
/// From the hero's centre.
constexpr Vec2 kPursuerPlaces[] = {{0, 10}, {5, 8}, {-5, 8}, {8.5f, 4}, {-8.5f, 4}};
/// How far behind the hero the flurry's spikes begin.
constexpr float kFlurryDistance = 65;
/// Of `DashForce`.
constexpr float kLightningJumpSpeed = 2.3f;

}  // namespace

void HeroController::KeepSpells() {
    // Expire is true only on the call that lowers the flag, so the colour is reset once per buff.
    if (Healbuff.Expire(dt())) HealbuffEffect->startColor = HealbuffColorOff;
    KeepFireTrails();
    KeepArmageddon();
    HoldPursuers();
    KeepIceFlurry();
    if (LightningJump) Propel(kLightningJumpSpeed);
    KeepWindBlades();
    if (ReflectiveShield.Expire(dt())) ShowReflectiveShield(false);
    if (CurrentReturnAura) CurrentReturnAura->SetPosition(center());
    // The flag is already down when RefreshSpeeds runs.
    if (AttackSpeed.Expire(dt())) {
        RefreshSpeeds();
        AttackSpeedEffect->startColor = HealbuffColorOff;
    }
    CoolSlot(0);
    CoolSlot(1);
}

void HeroController::KeepFireTrails() {
    // Expire clears the flag and its timer but not spawnTimer, so a part interval left at the end
    // still counts when the spell next runs.
    if (FireTrails.Due(dt(), kTrailInterval)) {
        RidePlatform(SpawnAttack(FireTrail, Flat(center() - kHalfHeight), rotation()), currentPlatform);
    }
    if (FireTrails.Expire(dt())) ShowLegFlames(false);
}

void HeroController::KeepArmageddon() {
    if (Armageddon.Due(dt(), kMeteorInterval)) {
        const Vec2 fromHero{random().Integer(-58, 5), 50};
        const Object& meteor = SpawnAttack(Meteorit, Flat(Vec2(position()) + fromHero), Roll(-60));
        // The draw is 0, 1, 2 or 3, and only 0 keeps the sound. Due does not touch `timer`, so the
        // test sees the time as it stood before this frame's Expire.
        if (random().Integer(0, 4) >= 1 && Armageddon.timer <= kMuffledMeteors) Silence(meteor);
    }
    Armageddon.Expire(dt());
}

void HeroController::HoldPursuers() {
    for (size_t i = 0; i < CurrentIcePursuer.size(); ++i) {
        // The index fixes the place, so a lost pursuer leaves a gap and the others stay put. There
        // must be no more slots than the five places.
        if (CurrentIcePursuer[i]) CurrentIcePursuer[i]->SetPosition(Flat(Vec2(center()) + kPursuerPlaces[i]));
    }
}

void HeroController::KeepIceFlurry() {
    if (IceFlurry.Due(dt(), kFlurryInterval)) {
        // With the hero at x 100, a flurry to the right begins at 35 and one to the left at 165.
        const float x = position().x + (IceFlurryRight ? -kFlurryDistance : kFlurryDistance);
        SpawnAttack(IceSpikeFlurry, {x, IceSpikeFlurrySpawn.y + random().Integer(1, 10), 0}, Facing(IceFlurryRight));
        SoundPlay(IceFlurrySpawnSound);
    }
    IceFlurry.Expire(dt());
}

void HeroController::KeepWindBlades() {
    if (WindBlades.Due(dt(), kBladeInterval)) {
        for (const bool right : {true, false}) {
            const Vec2 fromCenter{right ? 4 : -4, random().Real(-0.5f, 4)};
            Object& blade = SpawnAttack(WindBlade, Flat(Vec2(center()) + fromCenter), Facing(right));
            blade.SetScale(Vec2(random().Real(0.8f, 2.5f)));
        }
        SoundPlay(MagicWhoosh);
    }
    if (WindBlades.Expire(dt())) WindBladesEffect->startColor = WindBladesEffect_2->startColor = HealbuffColorOff;
}

// The image over the slot's button is the timer.
void HeroController::CoolSlot(int slot) {
    if (!SkillCooldown[slot]) return;
    const auto held = [](const Object* pursuer) { return pursuer != nullptr; };
    // The cooldown stands still while even one pursuer is left, and begins to run when the last
    // has gone.
    if (SlotSpell(slot) == Skill::IcePursuers && std::ranges::any_of(CurrentIcePursuer, held)) return;
    Image& image = *CANV->AddSpellCooldownImage[slot];
    // The fill runs from 1 to 0: with a multiplier of 1 and a duration of 5, each second takes
    // 0.2.
    image.fillAmount -= SkiilCooldownMultiplier / SkillCooldownDuration[slot] * dt();
    if (image.fillAmount > 0) return;
    // Filled again before it is hidden, so the next cooldown starts from a whole image.
    image.fillAmount = 1;
    SkillCooldown[slot] = false;
    image.object().SetActive(false);
}

void HeroController::ShowLegFlames(bool shown) {
    for (Object* flame : {FootFire_R, FootFire_L, KolenoFire_R, KolenoFire_L}) flame->SetActive(shown);
}

void HeroController::ShowReflectiveShield(bool shown) {
    // The same effect marks both the coming and the going of the shield.
    Spawn(ReflectiveShieldDestroy, ReflectiveShieldObj->position());
    ReflectiveShieldObj->SetActive(shown);
}

}  // namespace ember
