#pragma once

#include "playtest/Menus.h"
#include "playtest/Playtest.h"

namespace ember::playtest {

/// Plays the whole game from the main menu: shops in the hub with the gold that it has, takes the levels in order, and
/// tries again when the hero dies.
class Campaign final : public Pilot {
public:
    explicit Campaign(Game& game) : game_(game), menus_(game) {}

    void Act() override;
    /// Deaths and gold by world, and how each failed attempt ended.
    std::string Account() const override;
    /// It has failed too often at one level, or is stuck.
    bool GaveUp() const override;

private:
    static constexpr int kWorlds = 5, kLevelsInAWorld = 5;

    struct Tally {
        int deaths = 0;
        float gold = 0;
        int ticks = 0;
    };

    void Arrive();
    void PlayLevel();
    std::optional<Menus::Wish> NextPurchase() const;

    Game& game_;
    Menus menus_;
    int sceneLoads_ = 0;
    int ticksInScene_ = 0;
    Ref<HeroController> hero_;
    std::unique_ptr<AutoPilot> player_;  // While a level is undecided.
    int level_ = 1;
    int failures_ = 0;
    float goldBefore_ = 0;
    std::vector<std::string> shoppingList_ = TypicalPurchases(std::numeric_limits<int>::max());
    std::array<Tally, kWorlds> worlds_;
    std::string log_;
};

}  // namespace ember::playtest
