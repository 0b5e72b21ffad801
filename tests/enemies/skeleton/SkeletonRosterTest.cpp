#include "enemies/KindTest.h"
#include "enemies/skeleton/GhostCont.h"
#include "enemies/skeleton/SkeletonCont.h"

namespace ember {
namespace {

using enum SkeletonCont::Attack;
using enum GhostCont::Attack;

const KindRow kRows[] = {
    {.kind = "Skeleton",
     .zone = "skeleton",
     .gold = 7,
     .pieces = 3,
     .corpse = "Dead",
     .attacks = {{kSlash, 22}, {kLunge, 48}, {.number = kBackJump, .evasion = true}},
     .choices = {{{24, 10}, 1, 3, kSlash},
                 {{-24, -7}, 1, 4, kLunge},
                 {{5, 0}, 1, 5, kBackJump},
                 {{5, 0}, 0.99f, 1, 0},
                 {{5, 11}, 1, 1, 0},
                 {{25, 0}, 1.99f, 1, 0},
                 {{50, 0}, 2, 1, kLunge},
                 {{51, 0}, 2, 1, 0}}},
    {.kind = "Ghost",
     .zone = "ghost",
     .gold = 7,
     .pieces = 3,
     .corpse = "Dead",
     .attacks = {{kTeleportStrike, 50}, {kMissileRing, 50}},
     .choices = {{{55, 8}, 1, 1, kTeleportStrike},
                 {{-55, -8}, 1, 2, kMissileRing},
                 {{56, 0}, 1, 1, 0},
                 {{20, 9}, 1, 1, 0},
                 {{20, 0}, 0.99f, 1, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Skeletons, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

SkeletonCont& MeetSkeleton(EnemyStage& stage) {
    EnemyStage::Restrain(stage.Meet("from: zones/skeleton, at: [100, 0]"));
    return stage.The<SkeletonCont>();
}

TEST(Skeleton, ChainsOnlyTheFirstAttackOfACombo) {
    const struct {
        int running, place;
        float distance, roll;
        int next;
    } cases[] = {
        {kSlash, 1, 40, 74, kSlash}, {kSlash, 1, 40, 75, kLunge},    {kSlash, 1, 20, 69, kSlash},
        {kSlash, 1, 20, 79, kLunge}, {kSlash, 1, 20, 80, kBackJump}, {kLunge, 1, 20, 70, kSlash},
        {kLunge, 1, 40, 99, kLunge}, {kSlash, 2, 20, 99, kSlash},
    };
    for (const auto& [running, place, distance, roll, next] : cases) {
        EnemyStage stage;
        SkeletonCont& skeleton = MeetSkeleton(stage);
        stage.Place({100 - distance, 0});
        skeleton.ATTACK(running);
        skeleton.ComboNumber = place;
        stage.game.random.Fix({roll});
        skeleton.ATTACK_COMBO();
        EXPECT_EQ(skeleton.attack, next) << running << " at " << distance << " with " << roll;
    }
}

TEST(Skeleton, LungesOutOfItsBackJumpUnlessTheHeroIsFar) {
    for (const auto& [distance, next] : {std::pair<float, int>{30, kLunge}, {60, 0}}) {
        EnemyStage stage;
        SkeletonCont& skeleton = MeetSkeleton(stage);
        stage.Place({100 - distance, 0});
        skeleton.ATTACK(kBackJump);
        skeleton.ComboNumber = 1;
        ASSERT_TRUE(stage.RunUntil([&] { return skeleton.attack != kBackJump; }, 2));
        EXPECT_GT(skeleton.position().x, 115);
        EXPECT_EQ(skeleton.attack, next);
    }
}

TEST(Skeleton, KilledByTheAuraInMidComboStartsNothingMore) {
    EnemyStage stage;
    SkeletonCont& skeleton = MeetSkeleton(stage);
    skeleton.MinAttackRange = 0;  // So that both of the slash's rolls are made.
    stage.Place({80, 0});
    skeleton.ATTACK(kSlash);
    skeleton.ComboNumber = 1;
    skeleton.InReturnAura = true;
    skeleton.ES->health = 1;
    stage.game.random.Fix({75, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80});
    skeleton.ATTACK_COMBO();
    EXPECT_TRUE(skeleton.Dead);
    EXPECT_EQ(skeleton.attack, 0);
}

TEST(Ghost, DashesFromTheLeftDivesFromAboveAndReturns) {
    EnemyStage stage;
    RegularEnemy& ghost = stage.Meet("from: zones/ghost, at: [100, 4]");
    EnemyStage::Restrain(ghost);
    ghost.ATTACK(kTeleportStrike);
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().x == stage.feet().x - 30 && ghost.rotateRight; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().x > 15; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().y > 29; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().y < 5; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.cooldown; }));
    EXPECT_EQ(ghost.position(), Vec3(100, 4, 0));
}

}  // namespace
}  // namespace ember
