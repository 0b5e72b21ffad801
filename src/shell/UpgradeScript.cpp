/*
 * Fills in the shop item for stats and talents, with `IsStat` choosing between the two throughout.
 * A stat keeps its level and its next price in the store, while a talent has just a flag. What a
 * talent changes on the hero isn't saved, so it is applied both on purchase and again on loading.
 */
#include "shell/UpgradeScript.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageTaken.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kQuickSkillsSpeed = 1.3f;
constexpr int kShieldCharges = 4;

}  // namespace

void UpgradeScript::Describe(Description& type) {
    ShopItem::Describe(type);
    type.Fields("UpgradeNumber", &ShopItem::number, "IsStat", &UpgradeScript::IsStat, "LevelOfStat",
                &UpgradeScript::LevelOfStat, "PriceIncreasedByLevel", &UpgradeScript::PriceIncreasedByLevel,
                "isUpgradedIcon", &UpgradeScript::isUpgradedIcon, "ChoseUpgradeButton",
                &UpgradeScript::ChoseUpgradeButton, "TalentIcon", &ShopItem::icon, "TalentIconIsBuyed",
                &ShopItem::boughtIcon);
    type.Operation("BUY_UPGRADE", &ShopItem::Buy);
}

void UpgradeScript::OnLoad(Reader& reader) {
    ShopItem::OnLoad(reader);
    // `ShowLevel` indexes ten marks without looking at the size of the list, so a wrong count has
    // to fail here.
    if (IsStat && std::ssize(isUpgradedIcon) != kMaxStatLevel) {
        reader.node.Fail("expected a mark for each level in", "isUpgradedIcon");
    }
}

StoreKey UpgradeScript::Key() const { return keys::Upgrade(number); }

bool UpgradeScript::SoldOut() const { return IsStat ? LevelOfStat >= kMaxStatLevel : ShopItem::SoldOut(); }

void UpgradeScript::Restore() {
    const StoreKey priceKey = keys::UpgradePrice(number);
    const StoreKey levelKey = keys::UpgradeLevel(number);
    if (store().Has(priceKey)) Price = std::max(0, store().Integer(priceKey));
    if (IsStat) {
        // The clamp keeps a saved level within the marks: 12 is taken as 10, which counts as sold
        // out.
        if (store().Has(levelKey)) LevelOfStat = std::clamp(store().Integer(levelKey), 0, kMaxStatLevel);
        ShowLevel();
    } else if (SoldOut()) {
        ApplyTalent();
        // `Deliver` doesn't do this, so buying the shield leaves it down until the item is next
        // loaded outside the hub.
        if (static_cast<Talent>(number) == Talent::MagicShield && !hero->InHub) {
            hero->MagicShield->SetActive(true);
            hero->DamageTakenObj->ShieldNumber = kShieldCharges;
        }
    }
}

void UpgradeScript::Deliver() {
    if (!IsStat) {
        ApplyTalent();
        return ShopItem::Deliver();
    }
    RaiseStat();
    // The new level is what gets written: a purchase at level 3 stores 4.
    store().SetInteger(keys::UpgradeLevel(number), ++LevelOfStat);
    store().SetInteger(keys::UpgradePrice(number), Price += PriceIncreasedByLevel);
    ShowLevel();
    // `Buy` calls `Show` next, which switches the buy button off at the tenth level, so the
    // selection is moved away first.
    if (SoldOut()) hero->CANV->SET_NEXT_SELECT_BUTTON(ChoseUpgradeButton);
}

// Besides the item's own level, a stat has a counter on the hero. It is raised before the call
// that follows, so that the new value is there to be used.
void UpgradeScript::RaiseStat() {
    HeroStats& stats = *hero->HS;
    switch (static_cast<Stat>(number)) {
        case Stat::Health:
            store().SetInteger(keys::kHealthUpgrade, ++stats.HealthUpgrade);
            return stats.healthChange(stats.maxHealth);
        case Stat::Mana:
            store().SetInteger(keys::kManaUpgrade, ++stats.ManaUpgrade);
            return stats.manaChange(stats.maxMana, false, 0);
        case Stat::SpellDamage:
            store().SetInteger(keys::kSpellDamageUpgrade, ++stats.SpellDamageUpgrade);
            return stats.SPELL_DAMAGE_MULTIPLIER_UPDATE();
    }
}

void UpgradeScript::ShowLevel() {
    // Marks above the level are switched off too: level 3 lights indices 0 to 2.
    for (int level = 0; level < kMaxStatLevel; ++level) isUpgradedIcon[level]->SetActive(level < LevelOfStat);
}

void UpgradeScript::ApplyTalent() {
    const auto talent = static_cast<Talent>(number);
    if (talent == Talent::QuickSkills) hero->SkiilCooldownMultiplier = kQuickSkillsSpeed;
    if (talent == Talent::ElementalDash) hero->ElementalDash->SetActive(true);
}

}  // namespace ember
