/*
 * Checks the four regular trolls in the same two ways as the skeleton family: a table of rows run
 * through the shared KindTest, then single tests for what only one kind does. Those follow the
 * warrior's spinning axes past the end of the attack, the places where the shaman hangs its balls,
 * and the number of arrows the archer looses. The last two call the attack events by hand and look
 * at what has just been spawned, without letting time run.
 */
#include "enemies/KindTest.h"
#include "enemies/common/EnemyHitbox.h"
#include "enemies/troll/TrollArcherCont.h"
#include "enemies/troll/TrollShamanCont.h"
#include "enemies/troll/TrollSpearmanCont.h"
#include "enemies/troll/TrollWarriorCont.h"
#include "level/LookAtScript.h"

namespace ember {
namespace {

using enum TrollWarriorCont::Attack;
using enum TrollSpearmanCont::Attack;
using enum TrollShamanCont::Attack;
using enum TrollArcherCont::Attack;

// The choices pin the limits from both sides. The warrior attacks after a wait of 1 up to 32 away;
// from 33 to 55 it needs 1.75, and there a roll of 2 gives the axe spin but 3 gives nothing. The
// shaman divides at a roll of 40: 40 still gives the balls and 41 the strikes, unless the hero is
// at 36, where even 100 gives the balls. For a hero 4 to 15 below, it needs a wait of 1.25.
const KindRow kRows[] = {
    {.kind = "TrollWarrior",
     .zone = "troll_warrior",
     .gold = 6,
     .pieces = 2,
     .corpse = "DeadGround",
     .attacks = {{kSlam, 20}, {kSlam, 32}, {kAxeSpin, 16}},
     .choices = {{{32, 10}, 1, 2, kSlam},
                 {{-32, -7}, 1, 3, kAxeSpin},
                 {{5, 0}, 0.99f, 1, 0},
                 {{33, 0}, 1.74f, 1, 0},
                 {{56, 0}, 1.75f, 1, 0},
                 {{55, 0}, 1.75f, 2, kAxeSpin},
                 {{55, 0}, 1.75f, 3, 0}}},
    {.kind = "TrollSpearman",
     .zone = "troll_spearman",
     .gold = 7,
     .pieces = 3,
     .corpse = "DeadGround",
     .attacks = {{kThrust, 20}, {kThrust, 52}, {kLeapingLunge, 18}, {kLeapingLunge, 30}},
     .choices = {{{30, 10}, 1, 2, kThrust},
                 {{-30, -7}, 1, 3, kLeapingLunge},
                 {{5, 11}, 1, 1, 0},
                 {{31, 0}, 1.99f, 1, 0},
                 {{53, 0}, 2, 1, 0},
                 {{52, 0}, 2, 2, kThrust},
                 {{52, 0}, 2, 3, 0}}},
    {.kind = "TrollShaman",
     .zone = "troll_shaman",
     .gold = 5,
     .pieces = 1,
     .corpse = "DeadGround",
     .attacks = {{kBalls, 50}, {kStrikes, 9}, {kStrikes, 23}, {kStrikes, 35}},
     .choices = {{{35, 10}, 1, 41, kStrikes},
                 {{-35, -3}, 1, 40, kBalls},
                 {{36, 0}, 1, 100, kBalls},
                 {{67, 0}, 2, 1, 0},
                 {{20, -4}, 1.24f, 100, 0},
                 {{20, -15}, 1.25f, 100, kBalls},
                 {{20, -16}, 2, 1, 0}}},
    {.kind = "TrollArcher",
     .zone = "troll_archer",
     .gold = 8,
     .pieces = 4,
     .corpse = "DeadGround",
     .attacks = {{kVolley, 60}, {kSkyArrows, 45}, {kBackJump, 10}},
     .choices = {{{30, 10}, 1, 2, kVolley},
                 {{-30, -3}, 1, 4, kSkyArrows},
                 {{30, 0}, 1, 5, kBackJump},
                 {{31, 0}, 1, 60, kVolley},
                 {{70, 0}, 1, 61, kSkyArrows},
                 {{71, 0}, 2, 1, 0},
                 {{20, -4}, 1.24f, 1, 0},
                 {{20, -15}, 1.25f, 1, kSkyArrows}}},
};
// The skeleton tests have a table of the same name; the unnamed namespaces keep the two apart.
INSTANTIATE_TEST_SUITE_P(Trolls, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

TEST(TrollWarrior, CarriesItsAxesAlongAndStrikesOnlyWithoutThem) {
    EnemyStage stage;
    EnemyStage::Restrain(stage.Meet("from: zones/troll_warrior, at: [100, 0]"));
    auto& warrior = stage.The<TrollWarriorCont>();
    warrior.ATTACK(kAxeSpin);
    ASSERT_TRUE(stage.RunUntil([&] { return warrior.cooldown; }));
    // The axes outlive the attack: half a second into the cooldown they must still be there and
    // still go with the warrior.
    stage.Run(0.5f);
    ASSERT_TRUE(warrior.CurrentAxes);
    EXPECT_NEAR(warrior.CurrentAxes->position().x, warrior.position().x, 1);
    // Distance and wait would both allow an attack, so the 0 is due to the axes still being out.
    EXPECT_EQ(stage.Choice(warrior, {30, 0}, 2, {1}), 0);
    ASSERT_TRUE(stage.RunUntil([&] { return !warrior.CurrentAxes; }, 4));
    EXPECT_EQ(stage.Choice(warrior, {30, 0}, 0, {3}), kAxeSpin) << "a charge needs no wait";

    ASSERT_TRUE(stage.RunUntil([&] { return warrior.CurrentAxes != nullptr; }, 2));
    // Killed while the axes are out, the warrior must take them along; one tick is allowed for
    // them to go.
    stage.Hit(warrior, EnemyStage::kOverkill);
    stage.Tick();
    EXPECT_FALSE(warrior.CurrentAxes);
}

TEST(TrollShaman, HangsItsBallsLeftOfOverAndRightOfTheHero) {
    EnemyStage stage;
    RegularEnemy& shaman = stage.Meet("from: zones/troll_shaman, at: [100, 0]");
    stage.Place({50, 0});
    shaman.ATTACK(kBalls);
    // The six rolls are used in pairs, one pair for each event: a sideways offset from the hero at
    // 50, then a height. The first is counted to the left, so 28 gives 22; the others are added,
    // so -6 gives 44 and 24 gives 74.
    stage.game.random.Fix({28, 23, -6, 30, 24, 20});
    int event = 0;
    for (const Vec3 place : {Vec3(22, 23, 0), Vec3(44, 30, 0), Vec3(74, 20, 0)}) {
        shaman.ATTACK_ACTION(event++);
        EXPECT_EQ(stage.All<LookAtScript>().back()->position(), place);
    }
}

TEST(TrollArcher, ShootsTheArrowsOfEachEvent) {
    EnemyStage stage;
    RegularEnemy& archer = stage.Meet("from: zones/troll_archer, at: [100, 0]");
    const std::tuple<int, int, size_t> cases[] = {
        {kVolley, 0, 3}, {kSkyArrows, 0, 5}, {kSkyArrows, 1, 2}, {kBackJump, 0, 0}, {kBackJump, 1, 5}};
    for (const auto& [attack, event, arrows] : cases) {
        // The hitboxes already on the stage, arrows of earlier rows among them, are counted first,
        // so that the difference is what this one event has added.
        const size_t before = stage.All<EnemyHitbox>().size();
        archer.ATTACK(attack);
        archer.ATTACK_ACTION(event);
        EXPECT_EQ(stage.All<EnemyHitbox>().size() - before, arrows) << attack << ", event " << event;
    }
}

}  // namespace
}  // namespace ember
