/*
 * Takes the game from the main menu through its levels by switching between two drivers: an
 * AutoPilot while a level is undecided, and Menus for everything else. A change in the count of
 * scene loads calls Arrive, which finds the hero and makes a new AutoPilot outside the hub.
 * PlayLevel drops that pilot on a win or a death, which hands control back to the menus. In the
 * hub, NextPurchase comes before loading the next level.
 */
#include "playtest/Campaign.h"

#include <fmt/core.h>

#include "hero/HeroStats.h"
#include "shell/AdditionalSpellScript.h"
#include "shell/SavedKeys.h"
#include "shell/UpgradeScript.h"

namespace ember::playtest {
namespace {

constexpr int kMostFailures = 10;
constexpr float kMostSecondsInAScene = 600;

/// The key that buying the item raises.
StoreKey KeyOf(const ShopItem& item) {
    if (item.Get<AdditionalSpellScript>()) return keys::AddSpell(item.number);
    const auto* upgrade = item.Get<UpgradeScript>();
    if (!upgrade) return keys::MainSpellUpgrade(item.number);
    if (!upgrade->IsStat) return keys::Upgrade(item.number);
    // Stats are numbered from 1 to 3, and at() throws for any other number.
    return std::array{keys::kHealthUpgrade, keys::kManaUpgrade, keys::kSpellDamageUpgrade}.at(item.number - 1);
}

}  // namespace

void Campaign::Act() {
    if (sceneLoads_ != game_.scenes.loads()) Arrive();
    ++ticksInScene_;
    if (player_) return PlayLevel();
    // A wish that is still being carried out goes on before a new one is chosen.
    if (menus_.Continue()) return;
    if (!hero_) {
        menus_.Pursue({game_.store.Has(keys::kDifficulty) ? "EXIT_LEVEL" : "DIFFICULTY_LEVEL(0)"});
    } else if (hero_->InHub) {
        menus_.Pursue(NextPurchase().value_or(Menus::Wish{fmt::format("LOAD_LEVEL({})", level_)}));
    } else {
        menus_.Pursue({hero_->Dead ? "RESTART" : "EXIT_LEVEL"});
    }
}

void Campaign::Arrive() {
    sceneLoads_ = game_.scenes.loads();
    ticksInScene_ = 0;
    hero_ = FindHero(game_.scene());
    if (!hero_ || hero_->InHub) return;
    level_ = LevelNumber(game_.scenes);
    goldBefore_ = hero_->HS->Gold;
    player_ = std::make_unique<AutoPilot>(game_);
}

void Campaign::PlayLevel() {
    // Levels count from 1: level 5 gives index 0 and level 6 gives 1. at() throws beyond level 25.
    Tally& world = worlds_.at((level_ - 1) / kLevelsInAWorld);
    ++world.ticks;
    if (HasWon(*hero_)) {
        world.gold += hero_->HS->Gold - goldBefore_;
        failures_ = 0;
        ++level_;
    } else if (hero_->Dead) {
        ++world.deaths;
        ++failures_;
        log_ += fmt::format("died in {}\n", player_->Account());
    } else {
        return player_->Act();
    }
    player_.reset();
}

/// The first thing on the list that it lacks, unless it has to save up for that.
std::optional<Menus::Wish> Campaign::NextPurchase() const {
    for (const std::string& entry : shoppingList_) {
        const Assignment purchase(entry);
        const StoreKey& key = purchase.key;
        const auto value = static_cast<int>(purchase.value);
        const bool slot = key.text().starts_with("AddSpellEquip_");
        // Any spell in the slot will do, while an upgrade must have reached the listed value.
        if (slot ? game_.store.Has(key) : game_.store.Integer(key) >= value) continue;
        for (const ShopItem* item : game_.scene().FindAll<ShopItem>()) {
            if (KeyOf(*item).name() != (slot ? keys::AddSpell(value) : key).name()) continue;
            if (slot) return Menus::Wish{fmt::format("EQUIP_ADD_SPELL({})", key.text().back()), item};
            // Stops at the first thing that costs too much, even if a later one is affordable, so
            // that the gold adds up for it.
            if (hero_->HS->Gold < static_cast<float>(item->Price)) return std::nullopt;
            return Menus::Wish{item->Get<AdditionalSpellScript>() ? "BUY_ADD_SPELL" : "BUY_UPGRADE", item};
        }
    }
    return std::nullopt;
}

bool Campaign::GaveUp() const { return failures_ >= kMostFailures || Seconds(ticksInScene_) > kMostSecondsInAScene; }

std::string Campaign::Account() const {
    std::string account = log_;
    // Ends at the first world in which no time was spent.
    for (int i = 0; i < kWorlds && worlds_[i].ticks > 0; ++i) {
        const auto [deaths, gold, ticks] = worlds_[i];
        account += fmt::format("world {}: {} deaths, {:.0f} gold, {:.0f} s\n", i + 1, deaths, gold, Seconds(ticks));
    }
    return account + "ended in " + (player_ ? player_->Account() : game_.scenes.name());
}

}  // namespace ember::playtest
