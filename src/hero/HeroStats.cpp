/*
 * Keeps the hero's gold, health, mana and the one debuff it can have, and shows them on the
 * screen. Changes to health and mana go through `healthChange` and `manaChange`, which clamp the
 * value and refresh its bar at once, while a second bar trails behind and is drained in `OnFrame`.
 * Mana returns after a pause without spending. `DEBUFF` starts an effect with its own bar,
 * `KeepDebuff` counts it down, and `DEBUFFOFF` clears it. Burning can kill, and then hands the
 * hero over to its `STAGGER`.
 */
#include "hero/HeroStats.h"

#include <fmt/core.h>

#include <algorithm>

#include "enemies/common/EnemyBarScript.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hero/HeroController.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

/// Health and mana before any upgrade.
constexpr float kBasePool = 100;
/// How much sooner and faster mana returns on easy.
constexpr float kEasyRegeneration = 1.5f;
/// The fraction of its length that a trailing bar loses in a second.
constexpr float kTrailDrain = 0.2f;
constexpr float kBurnInterval = 0.5f;
// A shock lasts this long whatever time `DEBUFF` is given.
constexpr float kShockDuration = 2.5f;
/// From the hero's centre to its debuff bar.
constexpr float kBarHeight = 8;

void ShowPool(float value, float maximum, Slider& bar, Slider& trail) {
    bar.maxValue = trail.maxValue = maximum;
    bar.value = value;
    // A loss leaves the trail where it was: from 100 to 70 the bar drops at once, and the trail
    // still shows 100. A gain lifts a trail that would be shorter than the bar. The value must not
    // exceed the maximum, as the clamp needs its bounds in order.
    trail.value = std::clamp(trail.value, value, maximum);
}

void Drain(Slider& trail, float floor, float dt) {
    // A trail with a maximum of 100 loses 20 in a second, so a gap of 30 closes in 1.5 seconds. It
    // stops at the real value.
    trail.value = std::max(floor, trail.value - dt * trail.maxValue * kTrailDrain);
}

}  // namespace

void HeroStats::Describe(Description& type) {
    type.Needs<HeroController>();
    type.Links(&HeroStats::HC);
    type.RequiredFields("GoldText", &HeroStats::GoldText, "healthSlider", &HeroStats::healthSlider, "healthSliderBack",
                        &HeroStats::healthSliderBack, "healthNumberText", &HeroStats::healthNumberText, "manaSlider",
                        &HeroStats::manaSlider, "manaSliderBack", &HeroStats::manaSliderBack, "manaNumberText",
                        &HeroStats::manaNumberText, "WorldCanvasSpawnParent", &HeroStats::WorldCanvasSpawnParent,
                        "EnemyHealthBar", &HeroStats::EnemyHealthBar, "EnemyFireScale", &HeroStats::EnemyFireScale,
                        "EnemyIceScale", &HeroStats::EnemyIceScale, "EnemyLightningScale",
                        &HeroStats::EnemyLightningScale, "EnemyWindScale", &HeroStats::EnemyWindScale, "DashManaReq",
                        &HeroStats::DashManaReq, "HealManaReq", &HeroStats::HealManaReq);
    type.Fields("FireballManaReq", &HeroStats::FireballManaReq, "IceSpikeManaReq", &HeroStats::IceSpikeManaReq,
                "LightningManaReq", &HeroStats::LightningManaReq, "TornadoManaReq", &HeroStats::TornadoManaReq,
                "manaRegeneration", &HeroStats::manaRegeneration, "manaRegenDelay", &HeroStats::manaRegenDelay,
                "HealthUpgradeMultiplier", &HeroStats::HealthUpgradeMultiplier, "ManaUpgradeMultiplier",
                &HeroStats::ManaUpgradeMultiplier, "SpellDamageUpgradeMultiplier",
                &HeroStats::SpellDamageUpgradeMultiplier);
}

void HeroStats::OnLoad(Reader& reader) {
    for (const Template* scale : {EnemyFireScale, EnemyIceScale, EnemyLightningScale, EnemyWindScale}) {
        // `ShowDebuff` uses the slider without checking for it, so a scale that lacks one is
        // reported at loading and not in the middle of a fight.
        if (!scale->Get<Slider>()) reader.node.Fail("an element's scale needs a", "Slider");
    }
    HC = Get<HeroController>();
}

void HeroStats::OnCreate() {
    // The levels come first, because the full health and mana below are worked out from them.
    LOAD_STATS();
    // A change of 0 alters nothing but writes the current value to the screen. The same goes for
    // health and mana below.
    ChangeGold(0);
    health = FullHealth();
    healthChange(0);
    if (IsEasy(store())) {
        // Easy changes the fields themselves, so this must run only once for each hero. A delay of
        // 3 seconds becomes 2.
        manaRegeneration *= kEasyRegeneration;
        manaRegenDelay /= kEasyRegeneration;
    }
    mana = FullMana();
    manaChange(0, false, 0);
    SPELL_DAMAGE_MULTIPLIER_UPDATE();
}

void HeroStats::LOAD_STATS() {
    Gold = store().Real(keys::kGold);
    // A stored level outside the range is brought back into it, so it can't push the pools below
    // their base or past the highest upgrade.
    const auto level = [this](const StoreKey& key) { return std::clamp(store().Integer(key), 0, kMaxStatLevel); };
    HealthUpgrade = level(keys::kHealthUpgrade);
    ManaUpgrade = level(keys::kManaUpgrade);
    SpellDamageUpgrade = level(keys::kSpellDamageUpgrade);
    if (store().Has(keys::kAttackType)) HC->CANV->MAIN_SPELL_EQUIP(store().Integer(keys::kAttackType));
}

void HeroStats::OnFrame() {
    // The pause before mana returns is counted in there too, so it stands still during an attack,
    // a dash or a skill.
    if (!HC->Attack && !HC->Dash && !HC->SkillUse) RegenerateMana();
    Drain(*healthSliderBack, health, dt());
    Drain(*manaSliderBack, mana, dt());
    if (DebuffRuns()) KeepDebuff();
}

// With a multiplier of 10 and level 3 this gives 130. Level 0 leaves the base.
float HeroStats::FullHealth() const { return kBasePool + HealthUpgradeMultiplier * static_cast<float>(HealthUpgrade); }

float HeroStats::FullMana() const { return kBasePool + ManaUpgradeMultiplier * static_cast<float>(ManaUpgrade); }

void HeroStats::SPELL_DAMAGE_MULTIPLIER_UPDATE() {
    // The upgrade adds to a factor of 1: a multiplier of 0.1 at level 2 gives 1.2.
    SpellDamageMultiplier = 1 + SpellDamageUpgradeMultiplier * static_cast<float>(SpellDamageUpgrade);
}

void HeroStats::ChangeGold(float change) {
    Gold += change;
    GoldText->text = fmt::format("{}", Round(Gold));
}

void HeroStats::healthChange(float change) {
    // The maximum is worked out afresh each time, so after an upgrade even a change of 0 brings it
    // up to date.
    maxHealth = FullHealth();
    health = std::clamp(health + change, 0.f, maxHealth);
    // This only marks the death. The fall and the game over belong to `STAGGER`, which looks at
    // the flag, so health has to change before it is called.
    if (health <= 0) HC->Dead = true;
    ShowPool(health, maxHealth, *healthSlider, *healthSliderBack);
    healthNumberText->text = fmt::format("{}/{}", Round(health), Round(maxHealth));

    CanvasScript& canvas = *HC->CANV;
    const bool hurt = health < maxHealth;
    // At full health there is nothing to heal, so the button is turned off and greyed with its
    // icon.
    canvas.HealButton->interactable = hurt;
    canvas.HealButtonIcon->color = hurt ? canvas.DefaultColor : canvas.HealButtonIconDisableColor;
}

void HeroStats::manaChange(float change, bool stopRestore, float plusTime) {
    maxMana = FullMana();
    mana = std::clamp(mana + change, 0.f, maxMana);
    ShowPool(mana, maxMana, *manaSlider, *manaSliderBack);
    manaNumberText->text = fmt::format("{}", maxMana);
    if (!stopRestore) return;
    // Spending stops the return and starts the pause again, so mana comes back only after a
    // stretch without spending.
    manaRestoring = false;
    manaRes = {true, plusTime};
}

void HeroStats::RegenerateMana() {
    // A hero who has run dry waits twice as long: a delay of 1.5 seconds becomes 3.
    if (manaRes.Expire(dt(), mana <= 0 ? 2 * manaRegenDelay : manaRegenDelay)) manaRestoring = true;
    // The rate is a share of the maximum: 0.1 of 120 returns 12 mana in a second at normal speed.
    // It passes false, or its own gain would stop the return.
    if (manaRestoring && mana < maxMana) manaChange(maxMana * manaRegeneration * HC->speedMultiplier * dt(), false, 0);
}

Object& HeroStats::SpawnOnCanvas(const Template* source, Vec3 at) const {
    return Spawn(source, at, kNoRotation, WorldCanvasSpawnParent->parent());
}

Vec3 HeroStats::BarPlace() const { return {HC->center().x, HC->center().y + kBarHeight, 0}; }

bool HeroStats::DebuffRuns() const { return Burning || frostbite || Shock || Windiness; }

void HeroStats::DEBUFF(HeroDebuff numb, float debuffDamage, float debuffTime) {
    // One debuff at a time: the flags share one bar and one countdown. A new one is dropped while
    // another runs, and doesn't prolong it.
    if (DebuffRuns()) return;
    switch (numb) {
        case HeroDebuff::Burn:
            Burning = true;
            BurningTimer = 0;
            BurningDamage = debuffDamage;
            ShowDebuff(EnemyFireScale, debuffTime, nullptr);
            break;
        case HeroDebuff::Frostbite:
            frostbite = true;
            // The flag has to be set before the speeds are worked out again, and `DEBUFFOFF`
            // likewise clears it first.
            HC->RefreshSpeeds();
            ShowDebuff(EnemyIceScale, debuffTime, HC->EnemyFreezingEffect);
            break;
        case HeroDebuff::Shock:
            Shock = true;
            ShowDebuff(EnemyLightningScale, kShockDuration, HC->EnemyShockEffect);
            break;
        case HeroDebuff::Wind:
            Windiness = true;
            ShowDebuff(EnemyWindScale, debuffTime, HC->EnemyWindinessEffect);
            break;
    }
}

void HeroStats::ShowDebuff(const Template* scale, float seconds, const Template* effect) {
    Object& bar = SpawnOnCanvas(scale, BarPlace());
    // `KeepDebuff` places this bar over the hero, so the script that the bar brings along is taken
    // off.
    if (auto* follower = bar.Get<EnemyBarScript>()) follower->Remove();
    currentDebuffBar = bar.Get<Slider>();
    // All three begin with the same number, so the bar starts full and its value is the seconds
    // left.
    currentDebuffBar->value = currentDebuffBar->maxValue = debuffLeft_ = seconds;
    if (effect) Spawn(effect, HC->center());
}

void HeroStats::KeepDebuff() {
    currentDebuffBar->object().SetPosition(BarPlace());
    if (Burning) {
        BurningTimer += dt();
        // Burning for 3 seconds hurts about six times, half a second apart.
        if (BurningTimer >= kBurnInterval) Burn();
    }
    debuffLeft_ -= dt();
    currentDebuffBar->value = debuffLeft_;
    // A burn ends with the hero's death, while the other debuffs run out their time.
    if (debuffLeft_ <= 0 || (Burning && health <= 0)) DEBUFFOFF();
}

void HeroStats::Burn() {
    HC->ShowDamage(BurningDamage, HC->center());
    // This sets `Dead` if the burn kills, and the `STAGGER` below relies on that to play a death
    // and not a mere stagger.
    healthChange(-BurningDamage);
    Spawn(HC->BurningDamageEffect, HC->center());
    BurningTimer = 0;
    if (health > 0) return;
    Spawn(HC->StaggerEffect, HC->center(), Facing(HC->rotateRight));
    HC->Cry();
    HC->STAGGER(StaggerKind::AirBackwards, 40, 0);
}

void HeroStats::DEBUFFOFF() {
    // Without a debuff there is no bar, and the next line would reach through an empty reference.
    if (!DebuffRuns()) return;
    currentDebuffBar->object().Destroy();
    currentDebuffBar = nullptr;
    Burning = Shock = Windiness = false;
    // Only frostbite touches the speeds, so the others end without working them out again.
    if (std::exchange(frostbite, false)) HC->RefreshSpeeds();
}

}  // namespace ember
