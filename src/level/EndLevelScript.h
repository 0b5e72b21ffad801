#pragma once

#include "level/HeroZone.h"

namespace ember {

class ChestScript;
class HeroController;
class Label;

/// A level's exit. It counts the chests, and it is the only place where what was won in the level is saved.
class EndLevelScript final : public HeroZone {
public:
    static void Describe(Description& type);
    void OnStart() override;

    /// Shows the end screen and saves. A boss calls it when it has died.
    void END_LEVEL();
    /// Counts one more chest as open.
    void OPEN_CHEST();

    Ref<HeroController> Hero;
    /// The counter during play, and the counter and its icon on the end screen.
    Ref<Label> ChestNumberText;
    Ref<Label> ChestNumberTextEndLevel;
    Ref<Object> ChestIconEndLevel;
    std::vector<Ref<ChestScript>> Chests;
    /// Empty in a level without one.
    Ref<Object> Boss;
    /// The first victory here shows the game's ending.
    bool LastBoss = false;

    /// Those of earlier runs included.
    int NumberOfOpenChests = 0;
    int NumberOfChestsMax = 0;

private:
    void OnHeroEnter(Object&) override;
    void ShowChestCount();
    void SaveChests();

    bool bossLevel_ = false;  // Outlasts the boss's object.
};

}  // namespace ember
