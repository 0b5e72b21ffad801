/*
 * Keeps an enemy's health, the bars that show it, and the elemental debuffs that hits build up. A
 * hero's hitbox goes from `OnVolumeEnter` to `DAMAGE`, which lowers the health through
 * `healthChange`, applies the element and then reports to the controller. `Suffer` lowers the
 * health without that report, so its callers make it. One debuff runs at a time, and all of them
 * share `DebuffTimer`: an element's scale first shows its build-up and then the time left, which
 * `OnFrame` counts down until the debuff ends.
 */
#include "enemies/common/EnemyStats.h"

#include <fmt/format.h>

#include <algorithm>

#include "enemies/common/Ambush.h"
#include "enemies/common/EnemyBarScript.h"
#include "enemies/common/EnemyController.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hero/HeroController.h"
#include "hero/HeroHitbox.h"
#include "hero/HeroStats.h"
#include "level/LinkToObjects.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kEasyHealth = 0.75f;
constexpr float kEasyFreezing = 0.8f;
/// The share of the maximum by which the back bar falls in a second.
constexpr float kBackBarDrain = 0.2f;
constexpr float kBurnInterval = 0.5f;
constexpr float kBurnDamage = 6;
constexpr float kFrozenSpeed = 0.5f;
/// Seconds in which a full build-up fades away.
constexpr float kIceFade = 8, kLightningFade = 8, kWindFade = 20;
/// The last of the wind's seconds, in which it no longer blows.
constexpr float kWindTail = 1;

void Show(Slider* bar, float value, float maximum) {
    if (!bar) return;
    bar->maxValue = maximum;
    bar->value = value;
}

// The length of a debuff is the `maxValue` of its scale's template, which must therefore hold a
// `Slider`.
float DurationOf(const Template* scale) { return scale->Get<Slider>()->maxValue; }

}  // namespace

void EnemyStats::BuildUp::Clear() {
    amount = 0;
    if (scale) scale->object().Destroy();
    scale = nullptr;
}

void EnemyStats::Describe(Description& type) {
    type.RequiredFields("hero", &EnemyStats::hero, "health", &EnemyStats::health, "maxHealth", &EnemyStats::maxHealth);
    type.Field("CooldownMultiplierOnEasy", &EnemyStats::CooldownMultiplierOnEasy);
    type.RequiredFields("DamagePosition", &EnemyStats::DamagePosition, "HealthBarPosition",
                        &EnemyStats::HealthBarPosition);
    type.Fields("HealthBar", &EnemyStats::HealthBar, "HealthBarBack", &EnemyStats::HealthBarBack, "healthText",
                &EnemyStats::healthText, "CommonHealthBar", &EnemyStats::CommonHealthBar, "DontDebuff",
                &EnemyStats::DontDebuff);
    type.Field("FreezingScaleMax", &EnemyStats::ice, &BuildUp::max);
    type.Field("ShockScaleMax", &EnemyStats::lightning, &BuildUp::max);
    type.Field("WindinessScaleMax", &EnemyStats::wind, &BuildUp::max);
}

void EnemyStats::OnLoad(Reader& reader) {
    if (HealthBar && !HealthBarBack) reader.node.Fail("a HealthBar needs", "HealthBarBack");
}

void EnemyStats::OnStart() {
    controller_ = Get<EnemyController>();
    if (IsEasy(store())) {
        ice.max *= kEasyFreezing;
        // The maximum is scaled first and the health then set to it, so 100 becomes 75 for both,
        // whatever the health was.
        health = maxHealth *= kEasyHealth;
    }
    Show(HealthBarBack, maxHealth, maxHealth);
}

void EnemyStats::OnFrame() {
    if (backBarDraining_ && HealthBarBack) {
        // The back bar falls by a fifth of the maximum a second and stops at the health: with a
        // maximum of 100, it takes 1.5 seconds to follow a drop from 100 to 70.
        HealthBarBack->value = std::max(health, HealthBarBack->value - maxHealth * kBackBarDrain * dt());
        backBarDraining_ = HealthBarBack->value > health;
    }
    if (DebuffRuns()) DebuffTimer -= dt();
    if (Burning) Burn();

    if (!Freezing) {
        Fade(ice, kIceFade);
    } else if (RunOut(ice) || DontDebuff) {
        Freezing = false;
        SetSpeed(1);
        ice.Clear();
    }

    if (!Shock) {
        Fade(lightning, kLightningFade);
    } else if (RunOut(lightning)) {
        Shock = false;
        lightning.Clear();
    }

    if (!Windiness && !WindinessCooldown) Fade(wind, kWindFade);
    // The wind has two stages on one timer. With a duration of 6 it blows for 5 seconds, then
    // `WindinessCooldown` covers the last one, in which `DebuffRuns` still keeps new elements out.
    if (Windiness && RunOut(wind, kWindTail)) {
        Windiness = false;
        WindinessCooldown = true;
        // The tail's second is counted from the start of this frame, which has gone by.
        DebuffTimer = kWindTail - dt();
    }
    if (WindinessCooldown && RunOut(wind)) {
        WindinessCooldown = false;
        wind.Clear();
    }
}

void EnemyStats::OnVolumeEnter(Object& other) {
    if (health <= 0) return;
    if (other.Is("EnemyHeal")) return Heal(other);

    HeroHitbox* hit = other.Is("HeroHitbox") ? other.Get<HeroHitbox>() : nullptr;
    if (!hit) return;
    if (hit->HitboxType == HeroHitbox::hitboxType::MissileExplosive) {
        hit->EXPLOSIVE();
    } else if (!hit->IsDestroyed && !std::ranges::count(hit->DamagedEnemies, &object(), &Ref<Object>::get)) {
        // `DAMAGE` records the enemy in `DamagedEnemies`, and while it is listed there the same
        // hitbox can't hurt it again.
        DAMAGE(*hit, hit->damage);
    }
}

void EnemyStats::Heal(Object& zone) {
    auto* links = zone.Get<LinkToObjects>();
    if (!links || health >= maxHealth || std::ranges::count(links->recorded, &object(), &Ref<Object>::get)) return;
    // Restores half of what is missing: at 40 of 100 it gives 30. The zone then records the enemy
    // and won't heal it again while it is listed, but one at full health isn't recorded and can
    // use the zone later.
    const float amount = (maxHealth - health) / 2;
    healthChange(amount);
    Spawn(hero->EnemyHealEffect, DamagePosition->position());
    hero->ShowHealing(amount, DamagePosition->position());
    links->recorded.emplace_back(object());
}

void EnemyStats::DAMAGE(HeroHitbox& heroHitbox, float dmg) {
    using enum HeroHitbox::hitboxType;
    const Vec3 own = DamagePosition->position(), its = heroHitbox.position();
    const Vec3 at{heroHitbox.TextOnEnemyX ? own.x : its.x, heroHitbox.TextOnEnemyY ? own.y : its.y, 0};
    if (heroHitbox.OneShot) dmg = health;

    hero->ShowDamage(dmg, at);
    SoundSource* source = heroHitbox.AudioSourceDamageSound;
    if (source || (source = heroHitbox.Get<SoundSource>())) source->PlayOneShot(heroHitbox.DamageSound);
    if (heroHitbox.DamageEffect) Spawn(heroHitbox.DamageEffect, at);
    // The health falls before the element and the report, since `ApplyElement` skips the dead and
    // `DMG` decides on death by the health it finds.
    healthChange(-dmg);
    heroHitbox.DamagedEnemies.emplace_back(object());

    const Onset started = ApplyElement(heroHitbox);
    EnemyAgr(started.shock, started.windiness);

    if (heroHitbox.HitboxType == MissileDestroy || heroHitbox.HitboxType == MissileDestroyOnEnemy) {
        heroHitbox.DestrOnHero = true;
        heroHitbox.Destr();
    }
}

void EnemyStats::Suffer(float damage, const Template* effect) {
    hero->ShowDamage(damage, DamagePosition->position());
    healthChange(-damage);
    Spawn(effect, DamagePosition->position());
}

void EnemyStats::EnemyAgr(bool shock, bool windiness) {
    if (controller_) controller_->DMG(shock, windiness);
}

void EnemyStats::healthChange(float change) {
    health = std::clamp(health + change, 0.f, maxHealth);
    ShowHealth();
    if (health <= 0) {
        // The link is cleared before the call, so a later change at zero health can't report the
        // same death twice.
        if (Ambush* walls = std::exchange(CurrentAmbush, nullptr)) walls->ENEMY_DEAD();
        EndDebuffs();
    }
    if (CommonHealthBar) CommonHealthBar->health = health;
}

void EnemyStats::ShowHealth() {
    // An enemy without a bar of its own gets one at its first change of health. Its back bar is
    // filled to the maximum, so that the trail starts from there.
    if (!HealthBar) {
        HealthBar = SpawnBar(hero->HS->EnemyHealthBar);
        HealthBarBack = HealthBar->Get<EnemyBarScript>()->healthBarBack;
        Show(HealthBarBack, maxHealth, maxHealth);
    }
    Show(HealthBar, health, maxHealth);
    if (healthText) healthText->text = fmt::format("{}/{}", Round(health), Round(maxHealth));
    if (!HealthBarBack) return;
    backBarDraining_ = HealthBarBack->value > health;
    // A gain lifts the back bar at once, while a loss leaves it for `OnFrame` to drain: from 100
    // to 70 the front shows 70 and the back still 100.
    Show(HealthBarBack, std::max(HealthBarBack->value, health), maxHealth);
}

Slider& EnemyStats::SpawnBar(const Template* bar) {
    Object& copy = hero->HS->SpawnOnCanvas(bar, HealthBarPosition->position());
    // Set as soon as the bar exists, since `EnemyBarScript` destroys a bar without an enemy in its
    // next frame.
    copy.Get<EnemyBarScript>()->enemy = this;
    return *copy.Get<Slider>();
}

bool EnemyStats::DebuffRuns() const { return Burning || Freezing || Shock || Windiness || WindinessCooldown; }

// A living enemy builds up the hit's element while no debuff runs.
EnemyStats::Onset EnemyStats::ApplyElement(const HeroHitbox& hit) {
    using enum HeroHitbox::damageType;
    if (DebuffRuns() || DontDebuff || health <= 0) return {};
    const HeroStats& scales = *hero->HS;
    if (hit.DamageType == Fire && Owns(store(), SpellUpgrade::Fire1)) {
        Burning = true;
        ShowScale(fire, scales.EnemyFireScale);
        DebuffTimer = fire.scale->value = DurationOf(scales.EnemyFireScale);
    } else if (hit.DamageType == Ice && Owns(store(), SpellUpgrade::Ice1)) {
        // Only shock and wind are returned to interrupt the controller; ice just halves the speed.
        Freezing = Build(ice, hit.damage, scales.EnemyIceScale, hero->EnemyFreezingEffect);
        if (Freezing) SetSpeed(kFrozenSpeed);
    } else if (hit.DamageType == Lightning && Owns(store(), SpellUpgrade::Lightning1)) {
        Shock = Build(lightning, hit.damage, scales.EnemyLightningScale, hero->EnemyShockEffect);
        return {.shock = Shock};
    } else if (hit.DamageType == Wind && Owns(store(), SpellUpgrade::Wind1)) {
        Windiness = Build(wind, hit.damage, scales.EnemyWindScale, hero->EnemyWindinessEffect);
        return {.windiness = Windiness};
    }
    return {};
}

// Each element drives out the others.
void EnemyStats::ShowScale(BuildUp& element, const Template* scale) {
    // Fire isn't listed, because no other element is applied while it burns and `Burn` clears its
    // scale at the end.
    for (BuildUp* other : {&ice, &lightning, &wind}) {
        if (other != &element) other->Clear();
    }
    if (!element.scale) element.scale = SpawnBar(scale);
}

// True if the build-up is complete; its scale then times the debuff.
bool EnemyStats::Build(BuildUp& element, float damage, const Template* scale, const Template* effect) {
    ShowScale(element, scale);
    // With a maximum of 100, hits of 40 bring it to 40, 80 and 120; the third completes it, and
    // the excess is dropped.
    element.amount += damage;
    Show(element.scale, element.amount, element.max);
    if (element.amount < element.max) return false;

    element.amount = 0;
    Spawn(effect, DamagePosition->position());
    DebuffTimer = DurationOf(scale);
    Show(element.scale, DebuffTimer, DebuffTimer);
    return true;
}

void EnemyStats::Burn() {
    burningTimer_ += dt();
    if (burningTimer_ >= kBurnInterval) {
        Suffer(hero->HS->SpellDamageMultiplier * kBurnDamage, hero->BurningDamageEffect);
        burningTimer_ = 0;
    }
    // This runs in every frame of the burn, and after a lethal tick it is what makes `DMG` call
    // `Die`.
    EnemyAgr(false, false);
    if (RunOut(fire) || DontDebuff) {
        Burning = false;
        fire.Clear();
    }
}

void EnemyStats::Fade(BuildUp& element, float seconds) {
    if (!element.scale) return;
    // An ice maximum of 100 over 8 seconds loses 12.5 a second, so a build-up of 50 is gone in 4.
    element.scale->value = element.amount -= element.max / seconds * dt();
    if (element.amount <= 0 || DontDebuff) element.Clear();
}

// Shows the running debuff's time on its scale. True once no more than `until` seconds are left.
bool EnemyStats::RunOut(BuildUp& element, float until) {
    if (element.scale) element.scale->value = DebuffTimer;
    return DebuffTimer <= until;
}

void EnemyStats::SetSpeed(float multiplier) {
    SpeedMultiplier = multiplier;
    if (auto* machine = Get<AnimationMachine>()) machine->SetFloat("SpeedMultiplier", multiplier);
}

// The scales aren't cleared here, because their `EnemyBarScript` removes them once the health is
// 0.
void EnemyStats::EndDebuffs() {
    Burning = Freezing = Shock = Windiness = false;
    ice.amount = lightning.amount = wind.amount = 0;
    SetSpeed(1);
}

}  // namespace ember
