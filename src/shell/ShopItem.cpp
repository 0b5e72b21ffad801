/*
 * Runs the sale of one item, leaving to the virtual methods what differs between kinds. `LOAD`
 * translates the labels, lets `Restore` take up the saved state, then shows it and checks the
 * price. `Buy` charges the hero, lets `Deliver` record the goods, and refreshes this item before
 * the prices are checked again.
 */
#include "shell/ShopItem.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"
#include "shell/TranslateText.h"

namespace ember {
namespace {

// Translating now means that the `TranslateText` finds its work done at its own start, and can't
// overwrite the price or gold added since.
const std::string& Translated(Label& label) {
    label.Get<TranslateText>()->translate();
    return label.text;
}

}  // namespace

void ShopItem::Describe(Description& type) {
    type.RequiredFields("hero", &ShopItem::hero, "Price", &ShopItem::Price, "BuyButton", &ShopItem::BuyButton,
                        "BuyButtonText", &ShopItem::BuyButtonText, "YourGoldText", &ShopItem::YourGoldText);
    type.Operation("Focus", &ShopItem::Focus);
}

void ShopItem::OnLoad(Reader& reader) {
    for (const Label* label : {BuyButtonText, YourGoldText}) {
        if (!label->Get<TranslateText>()) reader.node.Fail("there is no TranslateText on", label->object().name());
    }
}

void ShopItem::LOAD() {
    // A second pass would take a label that already shows a price for its translated beginning,
    // and so print the price twice.
    if (std::exchange(loaded_, true)) return;
    buyText_ = Translated(*BuyButtonText);
    goldText_ = Translated(*YourGoldText);
    // Comes before `Show`, which prints `Price` and asks `SoldOut`, since a kind may change both
    // here.
    Restore();
    Show();
    PRICE_CHECK();
}

void ShopItem::PRICE_CHECK() {
    if (hero->HS->Gold < static_cast<float>(Price)) BuyButton->interactable = false;
    YourGoldText->text = fmt::format("{} <sprite=0>{})", goldText_, Round(hero->HS->Gold));
}

void ShopItem::Buy() {
    HeroStats& stats = *hero->HS;
    CanvasScript& canvas = *hero->CANV;
    if (SoldOut() || stats.Gold < static_cast<float>(Price)) return;
    canvas.SoundPlay(canvas.ButtonClickSound);
    canvas.SoundPlay(canvas.BuySound);
    // Charged before `Deliver`, which raises a stat's `Price`: at 50 with a rise of 25, the hero
    // pays 50 and the label then says 75.
    stats.ChangeGold(-static_cast<float>(Price));
    store().SetReal(keys::kGold, stats.Gold);
    Deliver();
    Show();
    canvas.ALL_PRICE_CHECK();
    store().Save();
}

void ShopItem::Focus() {
    if (!SoldOut() && BuyButton->interactable) hero->CANV->SET_NEXT_SELECT_BUTTON(&BuyButton->object());
}

bool ShopItem::SoldOut() const { return store().Has(Key()); }

void ShopItem::Deliver() { store().SetInteger(Key(), 1); }

void ShopItem::Show() {
    BuyButtonText->text = fmt::format("{} (<sprite=0>{})", buyText_, Price);
    if (!SoldOut()) return;
    if (icon) icon->image = boughtIcon;
    BuyButton->object().SetActive(false);
    YourGoldText->object().SetActive(false);
}

void MainSpellUpgradeScript::Describe(Description& type) {
    ShopItem::Describe(type);
    type.Field("MainSpellUpgradeNumber", &ShopItem::number);
    type.RequiredFields("MainSpellUpgradeIcon", &ShopItem::icon, "MainSpellUpgradeIconIsBuyed", &ShopItem::boughtIcon);
    type.Operation("BUY_UPGRADE", &ShopItem::Buy);
}

StoreKey MainSpellUpgradeScript::Key() const { return keys::MainSpellUpgrade(number); }

}  // namespace ember
