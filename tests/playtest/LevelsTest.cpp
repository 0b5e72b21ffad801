/*
 * Turns route files into parameterized tests, one for each routed level, and plays that level with
 * seeds 1 to 3. The scene name is both the test parameter and the source of the level number from
 * which the plan's keys are chosen. A level with a boss gets one more run with an idle pilot,
 * which has to die.
 */
#include <filesystem>

#include "Stage.h"
#include "level/EndLevelScript.h"
#include "playtest/Playtest.h"
#include "playtest/Route.h"

namespace ember::playtest {
namespace {

/// The scenes that have a route.
std::vector<std::string> RoutedLevels() {
    std::vector<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(RoutesFolder())) {
        if (file.path().stem().string().starts_with("Level_")) levels.push_back(file.path().stem());
    }
    std::ranges::sort(levels);
    return levels;
}

class Levels : public testing::TestWithParam<std::string> {
protected:
    Plan PlanFor(PilotKind pilot, uint64_t seed) const {
        // "Level_12" gives 12; a name with no number after its first underscore makes stoi throw.
        const int level = std::stoi(GetParam().substr(GetParam().find('_') + 1));
        return {.scene = GetParam(), .pilot = pilot, .seed = seed, .keys = TypicalPurchases(level)};
    }

    Stage stage;
};

TEST_P(Levels, ThePilotFinishesWithEveryChestAndABossKillsAnIdleHero) {
    bool boss = false;
    for (const uint64_t seed : {1, 2, 3}) {
        Playtest run(stage.content, PlanFor(PilotKind::Auto, seed));
        const EndLevelScript& exit = *run.game().scene().FindAll<EndLevelScript>().at(0);
        boss = exit.Boss;
        const std::string outcome = run.Play().outcome;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + run.pilot()->Account());
        EXPECT_EQ(outcome, "finished");
        EXPECT_EQ(exit.NumberOfOpenChests, exit.NumberOfChestsMax);
    }
    if (boss) {
        EXPECT_EQ(Playtest(stage.content, PlanFor(PilotKind::Idle, 1)).Play().outcome, "died");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Levels, testing::ValuesIn(RoutedLevels()), [](const auto& row) { return row.param; });
// Without routes the suite has no instances, which GoogleTest would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Levels);

}  // namespace
}  // namespace ember::playtest
