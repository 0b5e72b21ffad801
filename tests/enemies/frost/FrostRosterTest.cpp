/*
 * Puts four frost kinds through the shared KindTest table and adds tests for their special
 * behaviour: the Yeti's combos, the Savage's aim and bouncing boulder, the Giant's charge and the
 * IceSkeleton's ring of spikes. These tests get a restrained enemy from Meet, so an attack starts
 * only when the test calls for it. Random choices are made repeatable by fixing the next roll.
 */
#include "enemies/KindTest.h"
#include "enemies/common/EnemyHitbox.h"
#include "enemies/frost/GiantCont.h"
#include "enemies/frost/IceSkeletonCont.h"
#include "enemies/frost/SavageCont.h"
#include "enemies/frost/SavageIceBoulder.h"
#include "enemies/frost/YetiCont.h"

namespace ember {
namespace {

using enum YetiCont::Attack;
using enum SavageCont::Attack;
using enum GiantCont::Attack;
using enum IceSkeletonCont::Attack;

// The same roll can mean different attacks near and far. The Giant answers roll 2 with kWave at
// 32, but with kSpikes at 33 once it has waited 2. For the Savage one limit divides the rolls: 65
// still throws the spear and 66 the boulder. Its spear is listed twice under attacks to cover both
// a near and a far hero.
const KindRow kRows[] = {
    {.kind = "Yeti",
     .zone = "yeti",
     .gold = 8,
     .pieces = 4,
     .corpse = "DeadGround",
     .attacks = {{kClaws, 24}, {kFlail, 32}, {kPound, 23}},
     .choices = {{{24, 10}, 1, 1, kClaws},
                 {{-24, -7}, 1, 2, kFlail},
                 {{5, 0}, 1, 3, kPound},
                 {{5, 0}, 0.99f, 1, 0},
                 {{5, 11}, 1, 1, 0},
                 {{25, 0}, 1.99f, 1, 0},
                 {{34, 0}, 2, 1, kFlail},
                 {{35, 0}, 2, 1, 0}}},
    {.kind = "Savage",
     .zone = "savage",
     .gold = 8,
     .pieces = 4,
     .corpse = "DeadGround",
     .attacks = {{kSpear, 14}, {kSpear, 66}, {kBoulder, 20}},
     .choices = {{{66, 10}, 1, 65, kSpear},
                 {{-5, -3}, 1, 66, kBoulder},
                 {{67, 0}, 2, 1, 0},
                 {{5, -4}, 2, 1, 0},
                 {{5, 0}, 0.99f, 1, 0}}},
    {.kind = "Giant",
     .zone = "giant",
     .gold = 10,
     .pieces = 2,
     .corpse = "Collapse",
     .attacks = {{kSpikes, 56}, {kWave, 58}, {kRam, 32}},
     .choices = {{{32, 10}, 1, 1, kSpikes},
                 {{-32, -7}, 1, 2, kWave},
                 {{5, 0}, 1, 3, kRam},
                 {{5, 0}, 0.99f, 1, 0},
                 {{33, 0}, 1.99f, 1, 0},
                 {{33, 0}, 2, 2, kSpikes},
                 {{58, 0}, 2, 4, kWave},
                 {{59, 0}, 2, 1, 0}}},
    {.kind = "IceSkeleton",
     .zone = "ice_skeleton",
     .gold = 8,
     .pieces = 4,
     .corpse = "Dead",
     .attacks = {{kSwoop, 40}, {kSpikeRing, 50}},
     .choices = {{{50, 8}, 1, 1, kSwoop},
                 {{-50, -8}, 1, 2, kSpikeRing},
                 {{51, 0}, 1, 1, 0},
                 {{20, 9}, 1, 1, 0},
                 {{20, 0}, 0.99f, 1, 0}}},
};
// The prefix has to differ from that of the other rosters, since they instantiate the same suite.
INSTANTIATE_TEST_SUITE_P(Frost, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

/// It stands at 100, and attacks only when it is told to.
template <class Kind>
Kind& Meet(EnemyStage& stage, const std::string& zone) {
    EnemyStage::Restrain(stage.Meet("from: zones/" + zone + ", at: [100, 0]"));
    return stage.The<Kind>();
}

// Where next equals running, nothing was chained. From kClaws a roll of 63 ends the combo, 64
// leads to kFlail and 82 to kPound. The last two cases use the high roll 99 and still get nothing,
// because the hero is out of reach at 25 or the combo is already at its second place.
TEST(Yeti, ChainsOneDifferentAttackOnAHeroInReach) {
    const struct {
        int running, place;
        float distance, roll;
        int next;
    } cases[] = {
        {kClaws, 1, 20, 63, kClaws}, {kClaws, 1, 20, 64, kFlail}, {kClaws, 1, 20, 82, kPound},
        {kFlail, 1, 20, 81, kClaws}, {kFlail, 1, 20, 82, kPound}, {kPound, 1, 20, 73, kPound},
        {kPound, 1, 20, 87, kClaws}, {kPound, 1, 20, 88, kFlail}, {kClaws, 1, 25, 99, kClaws},
        {kClaws, 2, 20, 99, kClaws},
    };
    for (const auto& [running, place, distance, roll, next] : cases) {
        EnemyStage stage;
        auto& yeti = Meet<YetiCont>(stage, "yeti");
        stage.Place({yeti.position().x - distance, 0});
        yeti.ATTACK(running);
        // Set after ATTACK, so that the place from the case holds whatever ATTACK left there.
        yeti.ComboNumber = place;
        stage.game.random.Fix({roll});
        yeti.ATTACK_COMBO();
        EXPECT_EQ(yeti.attack, next) << running << " at " << distance << " with " << roll;
    }
}

TEST(Savage, AimsAgainBeforeItThrows) {
    EnemyStage stage;
    auto& savage = Meet<SavageCont>(stage, "savage");
    savage.ATTACK(kSpear);
    EXPECT_EQ(savage.ANIM->GetFloat("Attack_1_Range"), 63);
    // Moving the hero between the start of the attack and the throw is the point of the test: the
    // range must drop from 63 to 33 by the time the spear exists.
    stage.Place({savage.position().x - 22, 0});
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Count("enemies/frost/spear") == 1; }));
    EXPECT_NEAR(savage.ANIM->GetFloat("Attack_1_Range"), 33, 0.01f);
    // The right vector has length one, so its y is the sine of the tilt, here 8 degrees downwards.
    EXPECT_NEAR(savage.SpawnPos->right().y, std::sin(glm::radians(-8.f)), 0.01f);
}

TEST(Savage, ItsBoulderBouncesUntilItsTimeIsUpOrItsHitboxIsGone) {
    EnemyStage stage;
    auto& savage = Meet<SavageCont>(stage, "savage");
    // Far away, the hero can't be struck, so a boulder's end is due to its own rules.
    stage.Place({-500, 0});
    // Needs a stage with no boulder on it. One left from an earlier throw would satisfy the wait
    // at once and be returned in place of the new one.
    const auto hurl = [&] {
        savage.ATTACK(kBoulder);
        stage.RunUntil([&] { return !stage.All<SavageIceBoulder>().empty(); });
        return Ref(stage.The<SavageIceBoulder>());
    };
    const Ref first = hurl();
    EXPECT_EQ(first->Get<Body>()->velocity, Vec2(-70, -80));
    EXPECT_NEAR(first->Get<Body>()->angularVelocity, 250, 1);
    stage.Run(first->Lifetime);
    // The Ref turns false once the boulder is destroyed. It must still hold after the full
    // Lifetime and let go within the next second.
    ASSERT_TRUE(first);
    EXPECT_LT(first->position().x, 0);
    EXPECT_TRUE(stage.RunUntil([&] { return !first; }, 1));

    const Ref second = hurl();
    second->Hitbox->Destr();
    stage.Tick(2);
    EXPECT_FALSE(second);

    const Ref lost = hurl();
    lost->object().SetPosition({0, -100, 0});
    EXPECT_TRUE(stage.RunUntil([&] { return !lost; })) << "it falls for ever";
}

TEST(Giant, ChargesByARollAndThenStrikesWithoutWaiting) {
    EnemyStage stage;
    auto& giant = Meet<GiantCont>(stage, "giant");
    // Roll 5 starts a charge instead of an attack. During the charge a further roll gives nothing,
    // and once the hero is within 30 the Giant rams without the usual wait.
    EXPECT_EQ(stage.Choice(giant, {-50, 0}, 2, {5}), 0);
    EXPECT_TRUE(giant.legs.charging());
    EXPECT_EQ(stage.Choice(giant, {-50, 0}, 2, {1}), 0);
    EXPECT_EQ(stage.Choice(giant, {-30, 0}, 0, {3}), kRam);
}

TEST(IceSkeleton, MarksTheHeroAndSendsThreeSpikesFromEachSide) {
    EnemyStage stage;
    auto& skeleton = Meet<IceSkeletonCont>(stage, "ice_skeleton");
    skeleton.ATTACK(kSpikeRing);
    stage.Run(0.5f);
    EXPECT_NEAR(glm::distance(skeleton.IceSpikeLights->position(), stage.hero().center()), 0, 0.01f);
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Count("enemies/frost/ice_dart") == 6; }));
    int fromLeft = 0;
    for (const EnemyHitbox* spike : stage.All<EnemyHitbox>()) {
        if (spike->object().name() != "enemies/frost/ice_dart") continue;
        // Positive when a spike points towards x = 0, from either side: at -90 facing right this
        // is 90 * 1, at 90 facing left it is -90 * -1. The range therefore checks distance and
        // direction together.
        const float ahead = -spike->position().x * spike->object().right().x;
        EXPECT_TRUE(Range(75, 110).Contains(ahead)) << ahead;
        fromLeft += spike->position().x < 0;
    }
    EXPECT_EQ(fromLeft, 3);
}

}  // namespace
}  // namespace ember
