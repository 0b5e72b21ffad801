/*
 * Sells an additional spell through ShopItem and then lets the player put it in one of two skill
 * slots. Each slot's saved key holds a spell's number, which InSlot compares with its own, and
 * Restore equips the spell again from those keys.
 */
#include "shell/AdditionalSpellScript.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {

void AdditionalSpellScript::Describe(Description& type) {
    ShopItem::Describe(type);
    type.Field("AddSpellNumber", &ShopItem::number);
    type.RequiredFields("AddSpellIcon", &ShopItem::icon, "AddSpellIconIsBuyed", &ShopItem::boughtIcon, "EquipButton",
                        &AdditionalSpellScript::EquipButton, "AddSpellCooldown",
                        &AdditionalSpellScript::AddSpellCooldown, "AddSpellManaReq",
                        &AdditionalSpellScript::AddSpellManaReq);
    type.Operations("BUY_ADD_SPELL", &ShopItem::Buy, "EQUIP_ADD_SPELL", &AdditionalSpellScript::EQUIP_ADD_SPELL);
}

void AdditionalSpellScript::Focus() {
    if (!SoldOut()) return ShopItem::Focus();
    hero->CANV->SET_NEXT_SELECT_BUTTON(EquipButton);
}

void AdditionalSpellScript::EQUIP_ADD_SPELL(int slot) {
    if (slot != 1 && slot != 2) return;
    const int index = slot - 1;
    // Slots count from 1 but the arrays from 0, so slot 2 writes index 1 and clears icon 0 if the
    // spell was in slot 1.
    const int otherSlot = slot == 1 ? 2 : 1;
    const auto& icons = hero->CANV->AddSpellIcon;
    icons[index]->object().SetActive(true);
    icons[index]->image = boughtIcon;
    if (InSlot(otherSlot)) {
        icons[otherSlot - 1]->object().SetActive(false);
        // Without this the spell would count as being in both slots, and Restore would equip it
        // twice.
        store().Delete(keys::AddSpellEquip(otherSlot));
    }
    store().SetInteger(keys::AddSpellEquip(slot), number);
    hero->SkillCooldownDuration[index] = AddSpellCooldown;
    hero->HS->SpellManaReq[index] = AddSpellManaReq;
}

StoreKey AdditionalSpellScript::Key() const { return keys::AddSpell(number); }

void AdditionalSpellScript::Restore() {
    if (!SoldOut()) return;
    EquipButton->SetActive(true);
    for (const int slot : {1, 2}) {
        // Going through the same method as a click refills the icon, the cooldown and the mana
        // cost together.
        if (InSlot(slot)) EQUIP_ADD_SPELL(slot);
    }
}

void AdditionalSpellScript::Deliver() {
    ShopItem::Deliver();
    EquipButton->SetActive(true);
    // Focus is asked again because its choice of button depends on SoldOut().
    Focus();
}

bool AdditionalSpellScript::InSlot(int slot) const { return store().Integer(keys::AddSpellEquip(slot)) == number; }

}  // namespace ember
