#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class HeroController;
class Image;
class Label;
class StoreKey;

/// Something that the shop sells for gold: its price, its buy button and its labels. A kind of item says what
/// identifies it in the store and what owning it does.
class ShopItem : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override { LOAD(); }

    /// Translates the labels, shows the saved state and applies what is owned, once. It works on an inactive object.
    void LOAD();
    /// Shows the hero's gold, and disables the buy button for the rest of the scene if that is too little.
    void PRICE_CHECK();
    /// Does nothing without enough gold, or when there is nothing left to buy.
    void Buy();
    /// Moves the selection to the button that can be pressed for this item, if there is one.
    virtual void Focus();

    Ref<HeroController> hero;
    /// Which item of its kind it is.
    int number = 1;
    int Price = 0;
    Ref<Button> BuyButton;
    Ref<Label> BuyButtonText, YourGoldText;
    Ref<Image> icon;
    const Picture* boughtIcon = nullptr;

protected:
    virtual StoreKey Key() const = 0;
    virtual bool SoldOut() const;
    /// Takes up what was saved, before anything is shown.
    virtual void Restore() {}
    /// Hands over and records one purchase, which has been paid for.
    virtual void Deliver();

private:
    void Show();

    // The translated beginnings of the two labels.
    std::string buyText_, goldText_;
    bool loaded_ = false;
};

/// One of the twelve upgrades of the main spells. They act through their keys alone.
class MainSpellUpgradeScript final : public ShopItem {
public:
    static void Describe(Description& type);

private:
    StoreKey Key() const override;
};

}  // namespace ember
