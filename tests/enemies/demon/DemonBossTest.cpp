/*
 * Checks how the demon boss picks, lands, ends and loses its attacks, and what its death pays out.
 * A test enters the arena through Crater, which plays the simulation forward until the boss is
 * aggressive and the hero can be steered. From there it either asks Choice what the boss would
 * pick for a given offset, waiting time and roll, or forces an attack with ATTACK, advances time
 * and reads the boss's public state.
 */
#include <set>

#include "enemies/EnemyStage.h"
#include "enemies/common/EnemyDamageSpawner.h"
#include "enemies/demon/DemonBossCont.h"
#include "level/GoldGet.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using enum DemonBossCont::Attack;

constexpr float kFloor = BossEnemy::kArenaFloor;
// Does three jobs: the attacks to force, the rolls that should yield them in the choice test, and
// the number of distinct attacks a long fight has to reach.
constexpr int kAttacks[] = {kFireSweeps, kFireballSweep, kSlam, kVolcanoes, kBeam, kFloorLasers};

class Crater : public EnemyStage {
public:
    /// Plays the intro.
    DemonBossCont& Enter() {
        OpenArena("Level_25");
        auto& boss = At<DemonBossCont>("Boss");
        // Only an EXPECT is possible here, as the fatal ASSERT macros need a function returning
        // void. If the intro stalls, the failure is recorded and the test still goes on with the
        // boss.
        EXPECT_TRUE(RunUntil([&] { return boss.Agr && hero().isHeroControl; }, 15));
        return boss;
    }
};

TEST(DemonBoss, ChoosesAmongSixAttacksInItsNarrowWindow) {
    Crater crater;
    DemonBossCont& boss = crater.Enter();
    for (const int attack : kAttacks) EXPECT_EQ(crater.Choice(boss, {60, 3}, 1, {static_cast<float>(attack)}), attack);
    EXPECT_EQ(crater.Choice(boss, {-60, -1}, 1, {3}), kSlam);
    // Each offset breaks one limit by a single unit: 61 is past the reach of 60, 4 is above the
    // upper limit of 3, and -2 is below the lower limit of -1. Zero means that no attack was
    // chosen.
    for (const Vec2 toHero : {Vec2{61, 0}, Vec2{30, 4}, Vec2{30, -2}}) EXPECT_EQ(crater.Choice(boss, toHero, 1), 0);
    EXPECT_EQ(crater.Choice(boss, {30, 0}, 0.99f), 0);

    // The waiting time is passed as zero, so a positive timer afterwards shows that it ran during
    // the call. It runs with the hero 90 away and stands still at 91.
    for (const float range : {90.f, 91.f}) {
        crater.Choice(boss, {range, 0}, 0);
        EXPECT_EQ(boss.cooldownTimer > 0, range == 90);
    }
}

TEST(DemonBoss, EveryAttackHurtsOnlyTheHeroAndEndsByItself) {
    for (const int attack : kAttacks) {
        SCOPED_TRACE(attack);
        Crater crater;
        DemonBossCont& boss = crater.Enter();
        // The volcanoes are tested with the hero almost beneath the boss, 3 to its left; the other
        // five attacks with him 45 to the left.
        crater.ExpectAttackLands(boss, attack, {attack == kVolcanoes ? -3 : -45, 0});
        crater.Run(4);
        EXPECT_EQ(boss.ES->health, boss.ES->maxHealth);
        EXPECT_TRUE(crater.All<EnemyDamageSpawner>().empty());
    }
}

TEST(DemonBoss, SweepsTwiceFromOppositeSides) {
    Crater crater;
    DemonBossCont& boss = crater.Enter();
    boss.ATTACK(kFireSweeps);
    for (const float side : {-1.f, 1.f}) {
        ASSERT_TRUE(crater.RunUntil([&] { return boss.ANIM->state() == "FireSweep"; }));
        EXPECT_NEAR(boss.rangeToHero, side * 30, 2);
        EXPECT_NEAR(boss.heightToHero, -23.5f, 1.5f);
        // Waiting for the state to end matters as much as waiting for it to begin: otherwise the
        // second pass would find the first sweep still playing. The cooldown may start only after
        // the second sweep, when side is 1.
        ASSERT_TRUE(crater.RunUntil([&] { return boss.ANIM->state() != "FireSweep"; }));
        EXPECT_EQ(boss.cooldown, side > 0);
    }
}

TEST(DemonBoss, EndsItsSlamOnlyOnceItHasComeDown) {
    Crater crater;
    crater.ExpectLeapEnds(crater.Enter(), {.attack = kSlam, .armedAt = 0, .waitsToLand = true});
}

TEST(DemonBoss, SendsAWaveEachWayFromTheCentre) {
    Crater crater;
    DemonBossCont& boss = crater.Enter();
    boss.ATTACK(kSlam);
    ASSERT_TRUE(crater.RunUntil([&] { return boss.ANIM->state() == "Slam"; }));
    crater.Run(0.5f);
    EXPECT_EQ(boss.position(), Vec3(0, kFloor, 0));
    const auto waves = crater.All<EnemyDamageSpawner>();
    ASSERT_EQ(waves.size(), 2);
    // Relies on the order in which the waves are returned: the one going right comes first.
    EXPECT_GT(waves[0]->position().x, 30);
    EXPECT_LT(waves[1]->position().x, -30);
}

TEST(DemonBoss, ShockAndWindCutEveryAttackShort) {
    for (const bool shock : {true, false}) {
        Crater crater;
        DemonBossCont& boss = crater.Enter();
        EnemyStage::Restrain(boss);
        for (const int attack : kAttacks) {
            SCOPED_TRACE(attack);
            boss.ATTACK(attack);
            crater.Run(1.4f);
            boss.DMG(shock, !shock);
            crater.Tick();
            EXPECT_EQ(boss.ANIM->state(), shock ? "Shock" : "Idle");
            EXPECT_FALSE(boss.Attack_5_Laser->object().active());
            // The same boss serves all six attacks, so each pass waits until it has cooled down or
            // begun something new before the next attack is forced.
            EXPECT_TRUE(crater.RunUntil([&] { return boss.cooldown || boss.attack; }, 3));
        }
    }
}

TEST(DemonBoss, ReachesEveryAttackAgainstAHeroWhoStandsRunsOrHugsAWall) {
    constexpr int kSecond = 60, kLongestPhase = 9 * kSecond;
    // Ticks of running to the right, then to the left.
    for (const auto& [right, left] : {std::pair{0, 0}, {170, 170}, {1, 0}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << right << " right, " << left << " left");
        Crater crater;
        DemonBossCont& boss = crater.Enter();
        std::set<int> seen;
        for (int tick = 0, changed = 0; tick < 240 * kSecond; ++tick) {
            const int before = boss.attack;
            // With {170, 170} the hero runs right while tick % 340 is below 170, then left. With
            // {0, 0} and {0, 1} the test of right stops the expression early, which also keeps {0,
            // 0} from dividing by zero.
            const bool toRight = right && tick % (right + left) < right;
            crater.game.input.SetKey(Key::Right, toRight);
            crater.game.input.SetKey(Key::Left, left && !toRight);
            // Healing on each tick keeps the hero alive through the four simulated minutes.
            crater.stats().healthChange(crater.stats().maxHealth);
            crater.Tick();
            // Remembers the last tick on which the attack number changed; 540 ticks without a
            // change count as a stall.
            if (boss.attack != before) changed = tick;
            if (boss.attack) seen.insert(boss.attack);
            ASSERT_LT(tick - changed, kLongestPhase) << "stalled in attack " << boss.attack;
        }
        EXPECT_FALSE(crater.hero().Dead);
        EXPECT_EQ(seen.size(), std::size(kAttacks));
    }
}

TEST(DemonBoss, LeavesItsPrizeInReachAndEndsTheGameOnlyOnce) {
    const struct {
        bool easy, replay;
        Vec2 place;
        float gold;
    } cases[] = {
        {false, false, {170, kFloor - 8}, 2500},
        {false, true, {-170, kFloor + 100}, 208},
        {true, false, {0, kFloor}, 2500},
        {true, true, {0, kFloor}, 625},
    };
    for (const auto& [easy, replay, place, gold] : cases) {
        SCOPED_TRACE(gold);
        Crater crater;
        // Difficulty and the earlier clear have to be stored before Enter opens the level.
        crater.game.store.SetInteger(keys::kDifficulty, easy);
        if (replay) crater.game.store.SetInteger(keys::Level(25), 1);
        DemonBossCont& boss = crater.Enter();
        // Setting the flag by hand makes the expected sums independent of whether the hero
        // happened to be hit.
        crater.hero().DamageOnLevel = true;
        boss.steering.Place(boss, Flat(place));
        boss.ES->healthChange(-EnemyStage::kOverkill);
        boss.DMG(false, false);
        crater.Run(8);
        for (const GoldGet* coin : crater.All<GoldGet>()) {
            EXPECT_LT(std::abs(coin->position().x), 120);
            crater.Place({coin->position().x, kFloor});
        }
        EXPECT_TRUE(crater.RunUntil([&] { return !crater.hero().isHeroControl; }));
        crater.Tick(2);
        EXPECT_EQ(crater.stats().Gold, gold);
        EXPECT_EQ(crater.hero().CANV->Get<AnimationMachine>()->state(), replay ? "EndLevel" : "EndLevelLastBoss");
    }
}

}  // namespace
}  // namespace ember
