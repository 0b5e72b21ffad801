/*
 * Checks the four regular enemies of the skeleton family. A table of rows feeds the shared
 * KindTest, which covers what the kinds have in common, and the separate tests after it cover what
 * is special to one kind: combos, the back jump, the ghost's flight, healing, leaping and the
 * parried hook. Each of those builds its own stage, meets one enemy at x 100, and then either
 * calls a single method under fixed dice or lets the game run until a state is reached.
 */
#include "enemies/KindTest.h"
#include "enemies/common/EnemyHitbox.h"
#include "enemies/skeleton/ButcherCont.h"
#include "enemies/skeleton/GhostCont.h"
#include "enemies/skeleton/NecromancerCont.h"
#include "enemies/skeleton/SkeletonCont.h"

namespace ember {
namespace {

using enum SkeletonCont::Attack;
using enum GhostCont::Attack;
using enum NecromancerCont::Attack;
using enum ButcherCont::Attack;

// A choice holds the hero's offset from the enemy, the time waited, the roll and the attack
// expected, 0 being none. The rows sit on the limits: the skeleton attacks after a wait of 1 up to
// 24 away, needs a wait of 2 from 25 to 50, and does nothing at 51. A hero 10 above it is still in
// reach, one 11 above is not. A kind that is tried at several distances has one attack entry for
// each. When a range or a roll changes in an enemy, its row must change too.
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
                 {{51, 0}, 2, 1, 0}},
     .leaps = {{.attack = kBackJump, .armedAt = 0}}},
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
    {.kind = "Necromancer",
     .zone = "necromancer",
     .gold = 7,
     .pieces = 3,
     .corpse = "DeadGround",
     .attacks = {{kVolley, 48}, {kFallingRow, 46}, {.number = kHeal, .harmless = true}},
     .choices = {{{66, 10}, 1, 3, kVolley},
                 {{-66, -3}, 1, 4, kFallingRow},
                 {{67, 0}, 2, 1, 0},
                 {{20, 11}, 2, 1, 0},
                 {{20, -4}, 1.24f, 1, 0},
                 {{20, -15}, 1.25f, 4, kVolley},
                 {{20, -16}, 2, 1, 0}}},
    {.kind = "Butcher",
     .zone = "butcher",
     .gold = 9,
     .pieces = 5,
     .corpse = "DeadGround",
     .attacks = {{kDoubleLunge, 30}, {kThrow, 25}, {kThrow, 65}, {kLeap, 32}, {kLeap, 65}},
     .choices = {{{30, 10}, 1, 2, kDoubleLunge},
                 {{-30, -7}, 1, 3, kThrow},
                 {{31, 0}, 1.99f, 1, 0},
                 {{31, 0}, 2, 2, kThrow},
                 {{68, 0}, 2, 3, kLeap},
                 {{68, 0}, 2, 5, 0},
                 {{69, 0}, 2, 1, 0}},
     .leaps = {{.attack = kLeap, .waitsToLand = true}}},
};
// The printed form of a row becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Skeletons, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

// Puts the skeleton at x 100 and restrains it before handing it out. The tests then stand the hero
// to its left, at 100 less the distance they want.
SkeletonCont& MeetSkeleton(EnemyStage& stage) {
    EnemyStage::Restrain(stage.Meet("from: zones/skeleton, at: [100, 0]"));
    return stage.The<SkeletonCont>();
}

TEST(Skeleton, ChainsOnlyTheFirstAttackOfACombo) {
    // Near the hero the slash has three ways on: at 20, a roll of 69 repeats it, 79 gives the
    // lunge and 80 the back jump. At 40 the back jump drops out, and 75 already gives the lunge.
    // In the last row the slash is second in its combo, so even a 99 changes nothing.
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
        // Written after ATTACK, so that the row and not ATTACK settles the place in the combo.
        skeleton.ComboNumber = place;
        stage.game.random.Fix({roll});
        skeleton.ATTACK_COMBO();
        EXPECT_EQ(skeleton.attack, next) << running << " at " << distance << " with " << roll;
    }
}

TEST(Skeleton, LungesOutOfItsBackJumpUnlessTheHeroIsFar) {
    // The distance is the one before the jump, which itself carries the skeleton further off. From
    // 30 it can still lunge; from 60 it must end without a follow-up.
    for (const auto& [distance, next] : {std::pair<float, int>{30, kLunge}, {60, 0}}) {
        EnemyStage stage;
        SkeletonCont& skeleton = MeetSkeleton(stage);
        stage.Place({100 - distance, 0});
        skeleton.ATTACK(kBackJump);
        skeleton.ComboNumber = 1;
        ASSERT_TRUE(stage.RunUntil([&] { return skeleton.attack != kBackJump; }, 2));
        // It started at 100 with the hero on its left, so a value past 115 shows that it jumped
        // away from him.
        EXPECT_GT(skeleton.position().x, 115);
        EXPECT_EQ(skeleton.attack, next);
    }
}

/// Its clip turns the ground sensor back on only late in the jump; an end that comes before must do it instead.
TEST(Skeleton, ABackJumpCutShortInTheAirLeavesTheGroundSensorOn) {
    using Element = EnemyStage::Element;
    // The lambdas capture nothing, which is what lets them turn into plain function pointers; a
    // cut that needs more must get it through its parameters.
    const struct {
        const char* how;
        void (*cut)(EnemyStage&, SkeletonCont&);
        bool comesDown;
    } cases[] = {
        {"told to end", [](EnemyStage&, SkeletonCont& skeleton) { skeleton.ATTACK_END(); }, true},
        {"shocked", [](EnemyStage& stage, SkeletonCont& skeleton) { stage.Afflict(skeleton, Element::Lightning); },
         true},
        {"killed", [](EnemyStage& stage, SkeletonCont& skeleton) { stage.Hit(skeleton, EnemyStage::kOverkill); },
         false},
    };
    for (const auto& [how, cut, comesDown] : cases) {
        SCOPED_TRACE(how);
        EnemyStage stage;
        SkeletonCont& skeleton = MeetSkeleton(stage);
        stage.Place({80, 0});
        skeleton.ATTACK(kBackJump);
        // The cut has to fall while the sensor is off, otherwise the check after it would pass
        // without proving anything, hence the fatal assertion.
        ASSERT_TRUE(stage.RunUntil([&] { return !skeleton.OnGroundTrigger->active(); }, 1));
        cut(stage, skeleton);
        EXPECT_EQ(skeleton.attack, 0);
        EXPECT_TRUE(skeleton.OnGroundTrigger->active());
        // Only a skeleton that is still alive is expected to come down and find the ground again.
        if (comesDown) {
            EXPECT_TRUE(stage.RunUntil([&] { return skeleton.OnGround; }, 2));
        }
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
    // With a single point of health left, the harm done by the aura is enough to kill it during
    // the call below.
    skeleton.ES->health = 1;
    // In the chain table above, a 75 at this distance picks the lunge and an 80 the back jump. The
    // list begins with the one and ends with the other, and neither may leave an attack running on
    // a dead skeleton.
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
    // Each wait goes on from where the one before stopped, so the dash, the climb, the dive and
    // the return are looked for in that order.
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().x == stage.feet().x - 30 && ghost.rotateRight; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().x > 15; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().y > 29; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.position().y < 5; }));
    EXPECT_TRUE(stage.RunUntil([&] { return ghost.cooldown; }));
    // The comparison is exact: the ghost must be put back on its starting point, not merely near
    // it.
    EXPECT_EQ(ghost.position(), Vec3(100, 4, 0));
}

TEST(Necromancer, ChoosesToHealOnlyWhenHurt) {
    EnemyStage stage;
    RegularEnemy& necromancer = stage.Meet("from: zones/necromancer, at: [100, 0]");
    // Exactly the maximum divided by 1.3 does not yet count as hurt; one point less does, as the
    // next choice shows. Once hurt, a first roll of 1 is followed by a second that decides: 7
    // heals and 8 does nothing.
    necromancer.ES->health = necromancer.ES->maxHealth / 1.3f;
    EXPECT_EQ(stage.Choice(necromancer, {20, 0}, 1, {1, 7}), kVolley);
    necromancer.ES->health -= 1;
    EXPECT_EQ(stage.Choice(necromancer, {20, 0}, 1, {1, 7}), kHeal);
    EXPECT_EQ(stage.Choice(necromancer, {20, 0}, 1, {1, 8}), 0);
    EXPECT_EQ(stage.Choice(necromancer, {20, -4}, 1.25f, {5}), kHeal);
}

TEST(Necromancer, HealsItselfAndItsNeighbourByHalfOfWhatTheyLack) {
    EnemyStage stage;
    RegularEnemy& necromancer =
        stage.Meet("from: zones/necromancer, at: [100, 0]", "Ally: {from: zones/butcher, at: [85, 0]}");
    // Both enemies lack 80, so healing half of that must leave each 40 short of its maximum. The
    // loops go over all stats on the stage, so the necromancer is checked along with its
    // neighbour.
    for (EnemyStats* stats : stage.All<EnemyStats>()) stats->healthChange(-80);
    necromancer.ATTACK(kHeal);
    stage.Run(1.6f);
    for (const EnemyStats* stats : stage.All<EnemyStats>()) EXPECT_EQ(stats->health, stats->maxHealth - 40);
}

TEST(Necromancer, MirrorsItsRowWhenItFacesLeft) {
    EnemyStage stage;
    RegularEnemy& necromancer = stage.Meet("from: zones/necromancer, at: [100, 0]");
    necromancer.ATTACK(kFallingRow);
    necromancer.ATTACK_ACTION(6);
    const Object& bone = stage.All<EnemyHitbox>().back()->object();
    EXPECT_EQ(bone.position(), necromancer.position() + Vec3(-45, 75, 0));
    // The right vector has an x of -0.5, the cosine of 120 degrees, and a y below zero, so the
    // bone is turned by -120 degrees: the mirror image of -60.
    EXPECT_NEAR(bone.right().x, -0.5f, 0.001f);
    EXPECT_LT(bone.right().y, 0);
}

TEST(Butcher, LeapsForwardWithinItsBoundsHoweverFrozen) {
    // The leap takes 1.5 times the distance as its speed: a hero at 60 is 40 away and gives 60. At
    // -34 he is 134 away, which would make 201 and is held to 200. At 130 he is behind the
    // butcher, which still leaps forward with the least speed, 30.
    for (const auto& [heroX, speed] : {std::pair<float, float>{130, -30}, {60, -60}, {-34, -200}}) {
        EnemyStage stage;
        RegularEnemy& butcher = stage.Meet("from: zones/butcher, at: [100, 0]");
        // Halving the multiplier must leave the leap alone: the speeds in the table are the full
        // ones.
        butcher.ES->SpeedMultiplier = 0.5f;
        butcher.ATTACK(kLeap);
        stage.Place({heroX, 0});
        butcher.ATTACK_ACTION(0);
        EXPECT_EQ(butcher.RB->velocity, Vec2(speed, 45));
    }
}

TEST(Butcher, IsHurtByItsOwnHookWhenThatIsParried) {
    for (const float x : {-45.f, 45.f}) {
        EnemyStage stage;
        RegularEnemy& butcher = stage.Meet("from: zones/butcher, at: [100, 0]");
        stage.Place({100 + x, 0});
        stage.hero().ReflectiveShieldObj->SetActive(true);
        EnemyStage::Restrain(butcher);
        butcher.ATTACK(kThrow);
        EXPECT_TRUE(stage.RunUntil([&] { return butcher.ES->health < butcher.ES->maxHealth; }, 2));
        // The parry has to turn the hook wholly: the butcher loses health while the hero keeps all
        // of his.
        EXPECT_EQ(stage.stats().health, stage.stats().maxHealth);
    }
}

}  // namespace
}  // namespace ember
