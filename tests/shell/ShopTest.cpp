/*
 * Buys and equips in the hub's shop, then loads another scene to see that it all comes back from
 * the store. Gold is stored before the hub loads and read from the hero's stats afterwards.
 * References to items belong to the loaded scene, so the tests look them up again after each load.
 */
#include "HeroStage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hero/HeroDamageTaken.h"
#include "shell/AdditionalSpellScript.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"
#include "shell/UpgradeScript.h"

namespace ember {
namespace {

class Shop : public HeroStage, public testing::Test {
protected:
    void Enter(float gold) {
        game.store.SetReal(keys::kGold, gold);
        Load("Hub");
    }
    float gold() const { return The<HeroStats>().Gold; }
};

TEST_F(Shop, EveryItemIsChargedOnceSavedAndInEffectInTheNextScene) {
    Enter(20000);
    // 35 items in all; the loops further down ask for 12 spells, 12 spell upgrades and 8 talents.
    ASSERT_EQ(All<ShopItem>().size(), 3u + 8 + 12 + 12);
    // An item missing from the canvas's own list would be caught here.
    ASSERT_EQ(The<CanvasScript>().AllShopScripts.size(), All<ShopItem>().size());
    for (ShopItem* item : All<ShopItem>()) {
        SCOPED_TRACE(item->object().name());
        const auto* upgrade = item->Get<UpgradeScript>();
        const bool stat = upgrade && upgrade->IsStat;
        // A stat is bought level by level and costs 1625 up to its last one; anything else costs
        // its Price once.
        const float left = gold() - static_cast<float>(stat ? 1625 : item->Price);
        // Presses once more than a stat has levels. The last press on a full stat, and every press
        // after the first on another item, must cost nothing.
        for (int press = 0; press <= kMaxStatLevel; ++press) item->BuyButton->Click();
        EXPECT_EQ(gold(), left);
        EXPECT_EQ(game.store.Real(keys::kGold), left);
        EXPECT_FALSE(game.store.unsaved());
    }
    for (int number = 1; number <= 12; ++number) {
        EXPECT_TRUE(game.store.Has(keys::AddSpell(number)) && Owns(game.store, static_cast<SpellUpgrade>(number)));
    }
    for (int number = 4; number <= 11; ++number) EXPECT_TRUE(Owns(game.store, static_cast<Talent>(number)));
    Load("Hub");
    // The shield is owned by now but stays off in the hub; the play scene below turns it on.
    EXPECT_FALSE(The<HeroController>().MagicShield->active());

    Play();
    for (const ShopItem* item : All<ShopItem>()) EXPECT_FALSE(item->BuyButton->object().active());
    EXPECT_EQ(stats().maxHealth, 350);
    EXPECT_EQ(stats().maxMana, 300);
    EXPECT_FLOAT_EQ(stats().SpellDamageMultiplier, 2);
    EXPECT_EQ(hero().SkiilCooldownMultiplier, 1.3f);
    EXPECT_TRUE(hero().ElementalDash->active() && hero().MagicShield->active());
    EXPECT_EQ(hero().DamageTakenObj->ShieldNumber, 4);
}

TEST_F(Shop, AStatGrowsDearerUntilTheGoldRunsShort) {
    Enter(174.5f);
    auto& health = At<UpgradeScript>("Canvas/Shop/Hero/Health");
    // The gold lasts for two of the three presses: about 125 is spent, 50 is shown as left, and
    // the third level asks for 100. The refused press must change nothing.
    for (int press = 0; press < 3; ++press) health.Buy();
    EXPECT_EQ(The<HeroStats>().health, 150);
    // Spending on health must also switch off the button of an item that was never pressed, now
    // that the gold doesn't reach for it.
    EXPECT_FALSE(At<ShopItem>("Canvas/Shop/Hero/Mana").BuyButton->interactable);

    Load("Hub");
    const auto& again = At<UpgradeScript>("Canvas/Shop/Hero/Health");
    EXPECT_EQ(again.BuyButtonText->text, "Buy (<sprite=0>100)");
    EXPECT_EQ(again.YourGoldText->text, "(you have <sprite=0>50)");
    // The icons count from 0, so two levels light [0] and [1] and leave [2] dark.
    EXPECT_TRUE(again.isUpgradedIcon[1]->active() && !again.isUpgradedIcon[2]->active());
}

TEST_F(Shop, ASpellIsInOneSlotAtMostAndComesBackInTheNextScene) {
    Enter(1000);
    auto& spell = At<AdditionalSpellScript>("Canvas/Shop/Skills/Armageddon");
    spell.Buy();
    // Moving to slot 2 must clear slot 1, and the try for slot 3 must leave the spell where it is,
    // in slot 2.
    for (const int slot : {1, 2, 3}) spell.EQUIP_ADD_SPELL(slot);
    EXPECT_FALSE(game.store.Has(keys::AddSpellEquip(1)) || game.store.Has(keys::AddSpellEquip(3)));
    EXPECT_FALSE(At("Canvas/Controls/Slot1/Icon").active());

    Play();
    const auto& saved = At<AdditionalSpellScript>("Canvas/Shop/Skills/Armageddon");
    EXPECT_EQ(At<Image>("Canvas/Controls/Slot2/Icon").image, saved.boughtIcon);
    // Slots are numbered from 1 in names and keys but from 0 in the hero's arrays, so slot 2 is
    // index 1.
    EXPECT_EQ(hero().SkillCooldownDuration[1], saved.AddSpellCooldown);
    Tap(At("Canvas/Controls/Slot2"));
    // A running cooldown tells that the spell has been cast; only then has its mana been taken
    // from the 100.
    ASSERT_TRUE(RunUntil([this] { return hero().SkillCooldown[1]; }));
    EXPECT_EQ(stats().mana, 100 - saved.AddSpellManaReq);
}

TEST_F(Shop, TheEquippedMainSpellComesBackInTheNextScene) {
    Enter(0);
    // 3 has to hold although 0 and 5 come after it, as they name no spell. Spells are numbered
    // from 1 here, so the arrays below have this one at index 2.
    for (const int number : {3, 0, 5}) The<CanvasScript>().MAIN_SPELL_EQUIP(number);
    Play();
    const CanvasScript& canvas = *hero().CANV;
    EXPECT_EQ(hero().mainSpell(), MainSpell::Lightning);
    EXPECT_EQ(canvas.MainSpellIconObj->image, canvas.MainSpellIcon[2]);
    for (int spell = 0; spell < CanvasScript::kMainSpells; ++spell) {
        // The button of the equipped spell is the one that can't be pressed, while its effects are
        // the ones that show.
        EXPECT_EQ(canvas.MainSpellEquipButton[spell]->interactable, spell != 2);
        EXPECT_EQ(canvas.MainSpellEffect_L[spell]->active(), spell == 2);
        EXPECT_EQ(canvas.ElementalDash[spell]->active(), spell == 2);
    }
}

}  // namespace
}  // namespace ember
