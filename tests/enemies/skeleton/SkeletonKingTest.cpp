/*
 * Fights the skeleton king in his own level and checks his choice of attacks, his combos, his
 * moves between attacks, where he raises his shadow, and his reward. The fixture lets the intro
 * play until he turns aggressive and only then restrains him. Most tests put the hero at a chosen
 * distance, fix the dice and call one of the king's methods, so the result hangs on the numbers in
 * the row alone; the rest let the game run until an attack or the level is over.
 */
#include <fmt/format.h>

#include "enemies/EnemyStage.h"
#include "enemies/common/EnemyDamageSpawner.h"
#include "enemies/skeleton/SkeletonKingCont.h"
#include "hero/HeroShadowClone.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using enum SkeletonKingCont::Attack;
constexpr float kFloor = BossEnemy::kArenaFloor;

/// The king's level, at the end of his intro.
class Court : public EnemyStage {
public:
    Court() {
        OpenArena("Level_15");
        king = The<SkeletonKingCont>();
        EXPECT_TRUE(RunUntil([&] { return king->Agr; }));
        Restrain(*king);
    }

    // Puts the hero on the floor to the king's left, measured from where the king is now, so it
    // must be called again if he has moved.
    void StandOff(float distance) { Place({king->position().x - distance, kFloor}); }

    Ref<SkeletonKingCont> king;
};

TEST(SkeletonKing, ChoosesAtHisThresholdsAndAtOnceAfterACharge) {
    Court court;
    SkeletonKingCont& king = *court.king;
    // Within 42 the roll is itself the number of the attack, and a hero 40 higher up is still a
    // target.
    for (const int roll : {1, 2, 3, 4, 5}) EXPECT_EQ(court.Choice(king, {42, 40}, 1, {static_cast<float>(roll)}), roll);
    EXPECT_EQ(court.Choice(king, {42, 0}, 0.99f), 0);
    EXPECT_EQ(court.Choice(king, {43, 0}, 1.49f), 0);
    EXPECT_EQ(court.Choice(king, {43, 0}, 1.5f, {1}), kShadow);
    EXPECT_EQ(court.Choice(king, {-74, 0}, 1.5f, {2}), kTwinRays);
    EXPECT_EQ(court.Choice(king, {74, 0}, 1.5f, {3}), kJump);
    EXPECT_EQ(court.Choice(king, {75, 0}, 2), 0);
    // The same distance with a wait of 0.99 gave nothing above. Here no wait is needed, because
    // the line before found the hero at 75, out of reach of every attack, and set the king
    // charging. These two lines must stay in this order.
    EXPECT_EQ(court.Choice(king, {42, 0}, 0, {3}), kOnslaught);
}

TEST(SkeletonKing, EveryAttackHurtsAndEndsByItself) {
    const std::pair<int, float> cases[] = {{kShadow, 60},     {kSpikeWave, 40}, {kSpikeWave, 110}, {kOnslaught, 40},
                                           {kOnslaught, 110}, {kTwinRays, 70},  {kJump, 20},       {kJump, 70}};
    for (const auto& [attack, distance] : cases) {
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("attack {}, hero at {}", attack, side * distance));
            Court court;
            court.ExpectAttackLands(*court.king, attack, {side * distance, 0});
            // What the attack has spawned must be gone as well, within three seconds of its end.
            EXPECT_TRUE(court.RunUntil([&] { return court.All<EnemyDamageSpawner>().empty(); }, 3));
        }
    }
}

TEST(SkeletonKing, ChainsByDistanceAndRoll) {
    // `place` is the combo number expected after the call, which starts from 1. After a spike wave
    // at 60, a roll of 54 repeats it, 55 moves on to the onslaught as number 2, and 85 gives a
    // jump with the number back at 1. At 80 even a 99 leaves the spike wave.
    const struct {
        int running;
        float distance, roll;
        int next, place;
    } cases[] = {
        {kSpikeWave, 60, 54, kSpikeWave, 1}, {kSpikeWave, 60, 55, kOnslaught, 2}, {kSpikeWave, 60, 85, kJump, 1},
        {kOnslaught, 60, 69, kSpikeWave, 2}, {kOnslaught, 30, 69, kOnslaught, 1}, {kOnslaught, 30, 70, kTwinRays, 1},
        {kJump, 60, 55, kSpikeWave, 2},      {kJump, 60, 84, kOnslaught, 1},      {kJump, 30, 100, kTwinRays, 1},
        {kSpikeWave, 80, 99, kSpikeWave, 1},
    };
    Court court;
    SkeletonKingCont& king = *court.king;
    for (const auto& [running, distance, roll, next, place] : cases) {
        court.StandOff(distance);
        king.STOP_ACTION();
        king.ATTACK(running);
        king.ComboNumber = 1;
        // No time passes between ATTACK and ATTACK_COMBO, so the jump is marked as landed by hand.
        if (running == kJump) king.leap = EnemyController::Leap::Landed;
        court.game.random.Fix({roll});
        king.ATTACK_COMBO();
        EXPECT_EQ(std::pair(king.attack, king.ComboNumber), std::pair(next, place)) << running << " with " << roll;
    }
}

TEST(SkeletonKing, EndsHisJumpOnlyWithTheSlide) {
    Court court;
    court.StandOff(40);
    court.ExpectLeapEnds(*court.king, {.attack = kJump, .waitsToLand = true});
}

TEST(SkeletonKing, BacksOffFromANearHeroAndChargesAFarOne) {
    const std::tuple<float, float, RunType> cases[] = {
        {54, 74, RunType::Forward}, {54, 75, RunType::Backward}, {56, 59, RunType::Forward}, {56, 60, RunType::Charge}};
    Court court;
    for (const auto& [distance, roll, runType] : cases) {
        court.StandOff(distance);
        court.king->ATTACK(kTwinRays);
        // The first roll is spent on the length of the cooldown; only the second decides which way
        // he runs.
        court.game.random.Fix({court.king->cooldownDurationMin, roll});
        court.king->ATTACK_END();
        EXPECT_EQ(court.king->legs.runType(), runType) << distance << " with " << roll;
    }
}

TEST(SkeletonKing, RaisesTheShadowBesideTheHeroButClearOfTheWalls) {
    Court court;
    court.king->ATTACK(kShadow);
    // With a roll of 1 the shadow rises 15 to the hero's left: -59 gives -74 and 179 gives 164.
    // From -60 and from 180 on that side no longer serves, and it stands 10 towards the middle
    // instead, at -50 and 170.
    for (const auto& [heroX, x] : {std::pair<float, float>{-60, -50}, {-59, -74}, {179, 164}, {180, 170}}) {
        court.Place({heroX, kFloor});
        court.game.random.Fix({1});
        court.king->ATTACK_ACTION(0);
        EXPECT_EQ(court.All<HeroShadowClone>().back()->position(), Vec3(x, kFloor, 0));
    }
}

TEST(SkeletonKing, PaysAndEndsTheLevelWhenHeFalls) {
    Court court;
    court.king->ES->healthChange(-EnemyStage::kOverkill);
    court.king->DMG(false, false);
    ASSERT_TRUE(court.RunUntil([&] { return court.king->Victory->active(); }));
    // Coins the hero has already gathered count along with those still lying about.
    EXPECT_EQ(court.LooseGold() + court.stats().Gold, 2112);
    EXPECT_TRUE(court.RunUntil([&] { return court.game.store.Has(keys::Level(15)); }));
}

}  // namespace
}  // namespace ember
