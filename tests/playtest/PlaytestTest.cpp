/*
 * Tests the pilots and the playtest by playing whole scenes. Some tests drive the fixture's own
 * game, calling the menus and the pilot themselves; others hand a plan to a Playtest and check its
 * report. Scenes and templates made for a test are provided to the content before anything loads
 * them, under the name by which the game or the plan will ask for them.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/core/Files.h"
#include "playtest/ContentCheck.h"
#include "playtest/Menus.h"
#include "playtest/Playtest.h"
#include "shell/SavedKeys.h"

namespace ember::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PlaytestTest : public testing::Test, public Stage {
protected:
    /// Makes a file of the tests a scene.
    void Provide(const std::string& scene, const std::string& file) {
        content.Provide("scenes/" + scene + ".yaml", ReadFile(TestFile(file)).value());
    }

    /// Works the menus until a scene has begun.
    bool GoTo(const std::string& scene, const std::string& call) {
        Menus menus(game);
        return RunUntil(
            [&] {
                // Pursues the call only in ticks in which there was nothing to continue.
                if (!menus.Continue()) menus.Pursue({call});
                return game.scenes.name() == scene;
            },
            20);
    }
};

TEST_F(PlaytestTest, ThePilotPlaysTheCourseFromTheLevelSelectToTheEndScreenAndBack) {
    // The course takes the first level's name, so that the hub's own call for level 1 leads to it.
    Provide("Level_01", "level/course.yaml");
    Load("Hub");
    ASSERT_TRUE(GoTo("Level_01", "LOAD_LEVEL(1)"));

    AutoPilot pilot(game, ReadRoute(RouteFile("Course"), game.scene()));
    // Belongs to the loaded scene, so it is not used after the exit; the checks there read the
    // store.
    const HeroController& hero = *FindHero(game.scene());
    // The comma makes the pilot act each time the condition is asked, and only then looks for the
    // win.
    ASSERT_TRUE(RunUntil([&] { return pilot.Act(), HasWon(hero); }, 150)) << pilot.Account();

    ASSERT_TRUE(GoTo("Hub", "EXIT_LEVEL"));
    EXPECT_TRUE(game.store.Has(keys::AllChests(1)));
    EXPECT_GE(game.store.Real(keys::kGold), 100);
}

TEST_F(PlaytestTest, ThePilotGetsThroughTheGauntletAndASeedDecidesHow) {
    Provide("Gauntlet", "playtest/gauntlet.yaml");
    std::vector<std::string> states;
    // The first and last runs share a seed and must end in the same state; the second must differ,
    // which shows that the seed has an effect.
    for (const uint64_t seed : {1, 2, 1}) {
        Playtest run(content,
                     {.scene = "Gauntlet", .pilot = PilotKind::Auto, .seed = seed, .keys = TypicalPurchases(11)});
        const Report report = run.Play();
        EXPECT_EQ(report.outcome, "finished") << run.pilot()->Account();
        states.push_back(report.state);
    }
    EXPECT_EQ(states[0], states[2]);
    EXPECT_NE(states[0], states[1]);
}

TEST_F(PlaytestTest, ThePilotSaysWhereItIsStuck) {
    // The two grounds are 600 apart and 300 wide each, which leaves a gap of 300 with a pit in it.
    content.Provide("scenes/Gulf.yaml", R"(
from: level/level
params: {world: mine}
exit: [500, 0]
children:
  Near: {from: level/ground, at: [-220, 0], size: [300, 60]}
  Pit: {from: level/pit, at: [80, -20], width: 300}
  Far: {from: level/ground, at: [380, 0], size: [300, 60]})");
    Playtest run(content, {.scene = "Gulf", .pilot = PilotKind::Auto, .seconds = 30});
    EXPECT_EQ(run.Play().outcome, "timeout");
    // "the exit" is the text that ReadRoute gives to the step it adds itself; the dots in the
    // pattern let any quotes match.
    EXPECT_THAT(run.pilot()->Account(), testing::ContainsRegex("on step 1 .the exit.* no way"));
}

TEST_F(PlaytestTest, TheCampaignChoosesADifficultyShopsAndRetries) {
    // The first level's weather kills the hero where it starts.
    content.Provide("templates/mine/weather.yaml",
                    "{from: enemies/hitbox, Volume: {size: 40}, EnemyHitbox: {OneShot: true}}");
    // The point in "120.0" makes the gold a real. With no time limit in the plan, a campaign can
    // end as "died" only when its pilot gives up while the hero is dead, and more than one death
    // shows that it had tried again.
    Playtest run(content, {.pilot = PilotKind::Campaign, .keys = {"Gold=120.0"}});
    const Report report = run.Play();
    EXPECT_EQ(report.outcome, "died");
    EXPECT_GT(report.deaths, 1);
    EXPECT_TRUE(run.game().store.Has(keys::kDifficulty));
    EXPECT_EQ(run.game().store.Integer(keys::kHealthUpgrade), 1);
}

TEST_F(PlaytestTest, TheMonkeyCriesOutWhenTheHeroLeavesTheLevel) {
    Playtest run(content, {.scene = "Hub", .pilot = PilotKind::Monkey});
    run.Tick();
    // Moved between two ticks, so the exception has to come out of the next one; Playtest does not
    // catch it.
    FindHero(run.game().scene())->object().SetPosition({0, -5000, 0});
    EXPECT_THROW(run.Tick(), std::runtime_error);
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameStateInALevel) {
    for (const PilotKind pilot : {PilotKind::Auto, PilotKind::Monkey}) {
        const Plan plan{.scene = "Level_12", .pilot = pilot, .seed = 7, .keys = TypicalPurchases(12), .seconds = 40};
        // Each side builds a game of its own from the plan; only the content is shared.
        EXPECT_EQ(Playtest(content, plan).Play().state, Playtest(content, plan).Play().state);
    }
}

TEST_F(PlaytestTest, TheCheckReportsEveryBrokenScene) {
    content.Provide("scenes/Hub.yaml", "from: nowhere");
    content.Provide("scenes/Level_02.yaml", "Nonsense: {}");
    // Both faults must be among the errors, so the check has to go on after the first broken
    // scene.
    const ContentFindings findings = CheckContent(content);
    EXPECT_THAT(findings.errors, Contains(HasSubstr("nowhere")));
    EXPECT_THAT(findings.errors, Contains(HasSubstr("Nonsense")));
    EXPECT_THAT(findings.unused, Contains("scenes/Hub.yaml"));
    EXPECT_THAT(findings.unused, Not(Contains("scenes/MainMenu.yaml")));
}

}  // namespace
}  // namespace ember::playtest
