/*
 * Plays small levels through to their end, to a death or to a restart, and checks what gold,
 * opened chests and unlocked levels come of it. The fixture's helpers build on one another:
 * PlayWithChests sets the level up, Loot empties a chest, Finish runs to the exit, and Counter and
 * Unlocked read the outcome. The store in `game` lasts through a Restart within a test, so a
 * second attempt starts from what the first one saved.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/ChestScript.h"
#include "level/EndLevelScript.h"
#include "level/GoldGet.h"
#include "level/LevelStage.h"
#include "shell/LevelButtonScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

class Progress : public LevelTest {
protected:
    void PlayWithChests() {
        Play(
            "First: {from: level/chest, number: 1, at: [100, 0]}\nSecond: {from: level/chest, number: 2, at: [300, 0]}",
            "[/First, /Second]");
    }
    /// Opens the chest at `x`, and gathers what it throws.
    void Loot(float x) {
        Use({x, 0});
        Run(1);
        // Going from 50 left of the chest to 50 right of it sweeps up gold on both sides: for a
        // chest at 100, from 50 to 150.
        Place({x - 50, 0});
        RunTo(x + 50);
    }
    void Finish() {
        Place({870, 0});
        RunTo(900);
    }
    std::string Counter() const { return The<EndLevelScript>().ChestNumberText->text; }
    bool Unlocked(const std::string& level) const {
        At("Canvas/Levels").SetActive(true);
        const auto buttons = All<LevelButtonScript>();
        return (*std::ranges::find(buttons, level, &LevelButtonScript::LevelName))->Get<Button>()->interactable;
    }
};

TEST_F(Progress, AFinishedLevelIsSavedAndItsChestsStayOpen) {
    PlayWithChests();
    Loot(100);
    EXPECT_EQ(stats().Gold, 50);
    // The chest is open already, so a second opening must leave the counter at 1/2.
    At<ChestScript>("First").OPEN_CHEST();
    EXPECT_EQ(Counter(), "1/2");
    Finish();
    EXPECT_FALSE(hero().isHeroControl);
    EXPECT_EQ(The<EndLevelScript>().ChestNumberTextEndLevel->text, "1/2");
    EXPECT_EQ(game.store.Real(keys::kGold), 50);
    EXPECT_FALSE(game.store.Has(keys::AllChests(1)));
    EXPECT_FALSE(game.store.unsaved());
    EXPECT_TRUE(Unlocked("Level_2"));
    EXPECT_FALSE(Unlocked("Level_3"));
    Run(8);
    EXPECT_TRUE(At("Canvas/End").active());
    EXPECT_TRUE(hero().OnGround) << "the run-out must end before the ground does";

    Restart();
    EXPECT_EQ(Counter(), "1/2");
    // The first chest was saved as open, so it pays nothing now. Only the second raises the gold,
    // from 50 to 100, and completes the set.
    Loot(100);
    EXPECT_EQ(stats().Gold, 50);
    Loot(300);
    Finish();
    EXPECT_EQ(game.store.Real(keys::kGold), 100);
    EXPECT_TRUE(game.store.Has(keys::AllChests(1)));
}

TEST_F(Progress, ALevelLeftEarlyOrDeadSavesNothing) {
    PlayWithChests();
    Loot(100);
    stats().healthChange(-stats().health);
    // The spot lies between 870 and 900, the stretch that Finish runs, but the hero is dead by
    // then.
    Place({888, 0});
    Tick(2);
    Restart();
    EXPECT_EQ(stats().Gold, 0);
    EXPECT_EQ(Counter(), "0/2");
    EXPECT_FALSE(Unlocked("Level_2"));
}

TEST_F(Progress, TheLastBossShowsTheEndingOnlyOnce) {
    Start("from: level/arena\nlast: true", "Boss: {active: false, AnimationMachine: {machine: {states: {Idle: {}}}}}");
    // The store outlives the Restart, so the first pass expects the ending and the second the
    // ordinary end screen.
    for (const char* screen : {"Canvas/Finale", "Canvas/End"}) {
        EXPECT_TRUE(At("Boss").active());
        At("Boss").Destroy();
        Tick();
        The<EndLevelScript>().END_LEVEL();
        Run(3);
        EXPECT_TRUE(At(screen).active()) << screen;
        EXPECT_FALSE(hero().EndRun);
        EXPECT_NEAR(feet().y, -200, 0.1f);
        EXPECT_FALSE(game.store.Has(keys::AllChests(1)));
        Restart();
    }
}

TEST_F(Progress, GoldPaysOnceAndHalfAgainWithGreed) {
    game.store.SetInteger(keys::Upgrade(static_cast<int>(Talent::Greed)), 1);
    Play("Coin: {from: level/coin, value: 5, at: [50, 5]}");
    GoldGet& coin = At<GoldGet>("Coin");
    coin.OnVolumeEnter(At("Floor"));
    EXPECT_EQ(stats().Gold, 0);
    coin.OnVolumeEnter(hero().object());
    // Greed makes 5 into 7.5. A coin that paid at each touch would give 15 here.
    coin.OnVolumeEnter(hero().object());
    EXPECT_EQ(stats().Gold, 7.5f);
}

}  // namespace
}  // namespace ember
