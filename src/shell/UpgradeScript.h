#pragma once

#include <vector>

#include "shell/ShopItem.h"

namespace ember {

/// A `Stat`, which is sold in ten levels at a rising price, or a `Talent`, which is sold once.
class UpgradeScript final : public ShopItem {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;

    bool IsStat = false;
    int LevelOfStat = 0;
    int PriceIncreasedByLevel = 25;
    /// A mark for each level.
    std::vector<Ref<Object>> isUpgradedIcon;
    /// Takes the selection when a stat's buy button goes.
    Ref<Object> ChoseUpgradeButton;

private:
    StoreKey Key() const override;
    bool SoldOut() const override;
    void Restore() override;
    void Deliver() override;

    void RaiseStat();
    void ShowLevel();
    /// The other talents act through their keys.
    void ApplyTalent();
};

}  // namespace ember
