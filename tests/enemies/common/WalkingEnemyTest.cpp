/*
 * Tests how walking enemies move: stopping, turning, backing off, jumping, riding platforms,
 * charging and being flung at death. The fixture doubles as the stage, and `Walker` sets up a
 * skeleton's zone with whatever marks, ground or auras a test needs around it. Where attacks would
 * disturb a movement, `Restrain` gives aggro without them. The last two tests build their own
 * stage, one for other kinds on patrol and one for a local kind that charges.
 */
#include <fmt/format.h>

#include "enemies/EnemyStage.h"
#include "enemies/common/WalkingEnemy.h"
#include "enemies/common/kit/Kit.h"

namespace ember {
namespace {

class WalkingEnemyTest : public testing::Test, public EnemyStage {
protected:
    using EnemyStage::Run;

    WalkingEnemy& Walker(const std::string& zone, std::string_view others = {}) {
        Meet("from: zones/skeleton, " + zone, others);
        return The<WalkingEnemy>();
    }
};

TEST_F(WalkingEnemyTest, StopsNearTheHeroAndTurnsOnlyAfterADelay) {
    WalkingEnemy& walker = Walker("at: [40, 0]");
    Restrain(walker);
    Run(2);
    EXPECT_NEAR(walker.position().x, walker.RunStopRange, 0.5f);
    EXPECT_EQ(walker.ANIM->state(), "Idle");
    // The hero steps behind it, and the turn must come between 0.35 and 0.45 seconds later.
    Place({30, 0});
    Run(0.35f);
    EXPECT_FALSE(walker.rotateRight);
    Run(0.1f);
    EXPECT_TRUE(walker.rotateRight);
}

TEST_F(WalkingEnemyTest, BacksOffByItsRollUntilAWallOrItsPatienceStopsIt) {
    WalkingEnemy& walker =
        Walker("at: [90, 0]", "Mark: {tag: BackRunWall, layer: Marker, at: [110, 0], Volume: {size: 4}}");
    for (const float roll : {74.f, 75.f}) {
        walker.AGR();
        walker.ATTACK(1);
        // The first number is the wait, the second decides on backing off: 75 cuts the wait from 2
        // to 1, 74 leaves it. The loop ends on 75, so that is the roll behind the run that
        // follows.
        game.random.Fix({2, roll});
        walker.ATTACK_END();
        EXPECT_EQ(walker.cooldownDuration, roll == 75 ? 1 : 2);
    }
    Run(2.4f);
    // It has backed away from 90 and halted short of the mark, whose near edge is at 108. Half a
    // second later it must be coming forward again.
    EXPECT_NEAR(walker.position().x, 105, 1);
    EXPECT_EQ(walker.ANIM->state(), "Idle");
    Run(0.5f);
    EXPECT_LT(walker.position().x, 100);
}

TEST_F(WalkingEnemyTest, StopsAtAWallAheadIfItsZoneSaysSo) {
    WalkingEnemy& walker = Walker("at: [90, 0], SkeletonSpawn: {RunForwardStop: true}",
                                  "Mark: {tag: L_Wall, layer: Marker, at: [70, 0], Volume: {size: 4}}");
    Restrain(walker);
    Run(2);
    // The mark's near edge is at 72. The wind must then drive the walker past the same mark.
    EXPECT_NEAR(walker.position().x, 75, 1);
    Afflict(walker, Element::Wind);
    Run(1);
    EXPECT_LT(walker.position().x, 60);
}

TEST_F(WalkingEnemyTest, JumpsInAZoneOnlyTowardAHeroOnAnotherLevel) {
    // The limit is a difference of 5 in height: 4 must not make it jump, 6 must.
    for (const float height : {4.f, 6.f}) {
        WalkingEnemy& walker = Walker("at: [90, 0]",
                                      "Jump: {from: zones/jump, at: [70, 0], right: false}\n"
                                      "Wrong: {from: zones/jump, at: [80, 0], right: true}\n"
                                      "Perch: {tag: Ground, layer: Ground, at: [-30, -1], Collider: {size: [10, 2]}}");
        At("Perch").Move({0, height, 0});
        Place({-30, height});
        Restrain(walker);
        EXPECT_EQ(RunUntil([&] { return !walker.OnGround; }, 1.5f), height > 5);
        // Below 75 it has passed the zone at 80, which points away from the hero, without a jump.
        // It also shows that at a height of 4 it did reach the zone at 70 and still stayed down.
        EXPECT_LT(walker.position().x, 75);
    }
}

TEST_F(WalkingEnemyTest, StaysOnTheGroundAcrossASeamAndRidesWhatItThenStandsOn) {
    WalkingEnemy& walker = Walker(
        "at: [100, 40], SkeletonSpawn: {InAirSpawn: true}",
        "Ledge: {tag: Ground, layer: Ground, at: [100, 29], Collider: {size: [20, 2]}}\n"
        "Raft: {at: [60, 29], children: {Deck: {tag: Ground, layer: Ground, Collider: {size: [60, 2]}, OneWay: {}, "
        "LinkToObjects: {}}}}");
    EXPECT_TRUE(walker.Agr);
    EXPECT_FALSE(walker.OnGround || walker.Shadow->active());
    Restrain(walker);
    ASSERT_TRUE(RunUntil([&] { return walker.OnGround; }, 1));
    // The ledge spans 90 to 110 and the deck 30 to 90, both with their tops at 30, so within this
    // second it crosses the seam at 90.
    EXPECT_FALSE(RunUntil([&] { return !walker.OnGround; }, 1));
    EXPECT_EQ(walker.CurrentPlatform, &At("Raft/Deck"));
    EXPECT_EQ(walker.object().parent(), &At("Raft"));

    // It runs off the deck's far end and must go back to the scene's root, or the raft would still
    // carry it.
    ASSERT_TRUE(RunUntil([&] { return !walker.OnGround; }, 3));
    EXPECT_EQ(walker.object().parent(), &game.scene().root());
}

TEST_F(WalkingEnemyTest, KilledUnawareItComesBackUnlessTheHeroHasPassedItsTrigger) {
    const Ref first = Walker("at: [100, 0]");
    Hit(*first, kOverkill);
    Place({-200, 0});
    Tick(2);
    EXPECT_FALSE(first);

    Place({0, 0});
    Tick(2);
    const Ref second = The<WalkingEnemy>();
    Hit(*second, kOverkill);
    // Now the hero has gone beyond the zone at 100, so the retreat to -200 must leave the corpse
    // in place, unlike the first time.
    Place({130, 0});
    Tick(2);
    EXPECT_FALSE(second->rotateRight) << "the corpse has turned";
    Place({-200, 0});
    Tick(2);
    EXPECT_TRUE(second);
}

TEST_F(WalkingEnemyTest, FeelsTheReturnAuraOnlyWhileItStandsInIt) {
    WalkingEnemy& walker =
        Walker("at: [100, 0]", "Aura: {tag: ReturnAura, layer: EnemyZone, at: [100, 0], Volume: {radius: 9}}");
    // The overlap with the aura has to be noticed in a tick before the attack can cost anything.
    Tick();
    walker.ATTACK(1);
    const float health = walker.ES->health;
    EXPECT_EQ(health, walker.ES->maxHealth - hero().ReturnAuraDamage);
    // The aura vanishes with the walker still inside, and must not go on charging it.
    At("Aura").Destroy();
    Tick(2);
    walker.ATTACK(1);
    EXPECT_EQ(walker.ES->health, health);
}

TEST(WalkingEnemy, ShowsItsStrollOnPatrolWithoutChargingAndRunsOnceItHasAggro) {
    for (const std::string_view kind : {"yeti", "goblin_warrior", "demon_assassin"}) {
        SCOPED_TRACE(kind);
        EnemyStage stage;
        auto& walker = dynamic_cast<WalkingEnemy&>(
            stage.Meet(fmt::format("from: zones/{}, role: patrol, at: [120, 0], range: [-10, 6]", kind)));
        EXPECT_EQ(walker.legs.runType(), RunType::Stroll);
        EXPECT_EQ(walker.ANIM->GetFloat("RunType"), 2);
        EXPECT_FALSE(walker.legs.charging());
        walker.AGR();
        EXPECT_EQ(walker.legs.runType(), RunType::Forward);
        EXPECT_EQ(walker.ANIM->GetFloat("RunType"), 0);
    }
}

constexpr WalkerTraits kBrute{.gait = {.charge = Gait::Charge{.speed = 2, .after = 2}}};

/// A walker that charges and is flung at its death, and has nothing else of its own.
class BruteCont final : public WalkingEnemy {
public:
    BruteCont() : WalkingEnemy(kBrute) {}

private:
    void ChooseAttack() override {}
};

TEST(WalkingEnemy, ChargesWhenItsPatienceEndsAndIsFlungAwayFromTheHero) {
    EnemyStage stage({}, [](Registry& registry) { RegisterKind<BruteCont>(registry, "Brute"); });
    stage.Open(
        "Brute: {from: enemies/walker, at: [200, 0], kind: Brute, art: troll/warrior, size: [7, 15], health: 50, "
        "touch: 0, AnimationMachine: {machine: enemies/walker}, "
        "BruteCont: {speed: 20, cooldownDurationMin: 1, cooldownDurationMax: 1, DeadSound: troll_death}}");
    BruteCont& brute = stage.The<BruteCont>();
    brute.AGR();
    stage.Run(3);
    // Two seconds at 20, then one at the doubled speed of 40: 200 - 40 - 40 = 120.
    EXPECT_NEAR(brute.position().x, 200 - 2 * 20 - 40, 1.5f);
    EXPECT_EQ(brute.ANIM->state(), "Charge");

    stage.Hit(brute, 50);
    ASSERT_TRUE(stage.RunUntil([&] { return !brute.enabled(); }, 1));
    stage.Run(0.5f);
    // From about 120 it has been thrown to the right, away from the hero at 0.
    EXPECT_NEAR(brute.position().x, 155, 12);
    EXPECT_EQ(brute.ANIM->state(), "DeadGround");
}

}  // namespace
}  // namespace ember
