#pragma once

#include "shell/ShopItem.h"

namespace ember {

/// One of the twelve additional spells: sold once, then equipped in either skill slot.
class AdditionalSpellScript final : public ShopItem {
public:
    static void Describe(Description& type);
    void Focus() override;

    /// Puts the spell in slot 1 or 2, taking it out of the other. The next save keeps it.
    void EQUIP_ADD_SPELL(int slot);

    Ref<Object> EquipButton;
    /// In seconds.
    float AddSpellCooldown = 0;
    float AddSpellManaReq = 0;

private:
    StoreKey Key() const override;
    void Restore() override;
    void Deliver() override;

    bool InSlot(int slot) const;
};

}  // namespace ember
