/*
 * Plays the two-stage mech boss in its own level and checks how it picks attacks, what they do,
 * how it takes shock and wind, and how it falls. The fixture opens the arena and waits for the
 * boss to turn aggressive; for the second stage it first beats the boss once, so the flying form
 * is reached by play. From there the tests call the boss's attack and damage methods directly, or
 * fix its dice, and step the game until the expected state shows up.
 */
#include <fmt/format.h>

#include "enemies/EnemyStage.h"
#include "enemies/goblin/MechoGoblinCont.h"
#include "level/GoldGet.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using enum MechoGoblinCont::WalkerAttack;
using enum MechoGoblinCont::FlyerAttack;
using enum MechoGoblinCont::Form;
constexpr float kFloor = BossEnemy::kArenaFloor;

/// The mech's level, at the start of one of its stages.
class Foundry : public EnemyStage {
public:
    explicit Foundry(int stage) {
        OpenArena("Level_05");
        mech = The<MechoGoblinCont>();
        // A constructor cannot use the ASSERT macros, which return from the function they stand
        // in, so a wait that runs out is recorded here and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return mech->Agr; }));
        if (stage == 1) return;
        Wound(kOverkill);
        EXPECT_TRUE(RunUntil([&] { return mech->Stage == Flyer; }));
    }

    // Takes the health off first and then reports the hit. The flags of DMG stand for shock and
    // wind; with both false the boss sees a plain hit.
    void Wound(float damage) {
        mech->ES->healthChange(-damage);
        mech->DMG(false, false);
    }

    Ref<MechoGoblinCont> mech;
};

TEST(MechGoblin, ChoosesAtTheThresholdsOfItsStage) {
    // The rows stand in pairs on either side of a limit, and attack 0 means that none was chosen.
    // On foot a hero at 42 is attacked after a wait of 1, but one at 43 only after 1.5, and one at
    // 77 not at all. In the air he must be within 55 sideways and between 2 below and 4 above.
    const struct {
        int stage;
        Vec2 toHero;
        float waited, roll;
        int attack;
    } cases[] = {
        {1, {42, 40}, 1, 1, kRocket},
        {1, {-42, 0}, 1, 2, kBlade},
        {1, {42, 0}, 1, 3, kLunge},
        {1, {42, 0}, 0.99f, 1, 0},
        {1, {43, 0}, 1.49f, 1, 0},
        {1, {43, 0}, 1.5f, 1, kRocket},
        {1, {76, 0}, 1.5f, 3, kBlade},
        {1, {-76, 0}, 1.5f, 2, kRocketRain},
        {1, {77, 0}, 2, 1, 0},
        {2, {55, 4}, 1, 1, kSalvo},
        {2, {-55, -2}, 1, 2, kStrafingDrop},
        {2, {9, 0}, 1, 3, kOverhead},
        {2, {9, 0}, 1, 4, kBullets},
        {2, {56, 0}, 2, 1, 0},
        {2, {9, 5}, 2, 1, 0},
        {2, {9, -3}, 2, 1, 0},
        {2, {9, 0}, 0.99f, 1, 0},
    };
    Foundry onFoot(1), inAir(2);
    for (const auto& [stage, toHero, waited, roll, attack] : cases) {
        Foundry& foundry = stage == 1 ? onFoot : inAir;
        EXPECT_EQ(foundry.Choice(*foundry.mech, toHero, waited, {roll}), attack)
            << fmt::format("stage {}, hero at ({}, {}), waited {}", stage, toHero.x, toHero.y, waited);
    }
}

TEST(MechGoblin, EveryAttackHurtsEndsByItselfAndYieldsToShockAndWind) {
    const std::tuple<int, int, float> cases[] = {
        {1, kRocket, 25}, {1, kRocket, 75}, {1, kRocketRain, 45},   {1, kBlade, 25},    {1, kBlade, 75},
        {1, kLunge, 42},  {2, kSalvo, 45},  {2, kStrafingDrop, 40}, {2, kOverhead, 45}, {2, kBullets, 45},
    };
    for (const auto& [stage, attack, distance] : cases) {
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("stage {}, attack {}, hero at {}", stage, attack, side * distance));
            Foundry foundry(stage);
            foundry.ExpectAttackLands(*foundry.mech, attack, {side * distance, 0});

            // The side the hero stands on also picks the debuff, so the two rounds cover shock
            // (left) and wind (right) without a third loop.
            const bool shock = side < 0;
            foundry.mech->ATTACK(attack);
            foundry.Run(0.3f);
            foundry.mech->DMG(shock, !shock);
            EXPECT_EQ(foundry.mech->attack, 0);
            // Wind sends the boss straight into its cooldown. Shock does not, so the next line
            // waits for it to recover into a cooldown or a new attack.
            EXPECT_EQ(foundry.mech->cooldown, !shock);
            EXPECT_TRUE(foundry.RunUntil([&] { return foundry.mech->cooldown || foundry.mech->attack; }, 4));
        }
    }
}

TEST(MechGoblin, HoldsItsPlaceOverAMovingHeroUntilItsVolleyIsOver) {
    Foundry foundry(2);
    MechoGoblinCont& mech = *foundry.mech;
    mech.ATTACK(kOverhead);
    ASSERT_TRUE(foundry.RunUntil([&] { return mech.ANIM->GetBool("Attack_3"); }));
    foundry.Place({10, kFloor});
    foundry.Tick();
    EXPECT_NEAR(glm::distance(mech.position(), Vec3(10, kFloor + 35, 0)), 0, 0.1f);
    // Event 1 ends the following: the hero then moves on to 60, but the boss must stay over 10.
    mech.ATTACK_ACTION(1);
    foundry.Place({60, kFloor});
    foundry.Tick(2);
    EXPECT_NEAR(mech.position().x, 10, 0.1f);
}

TEST(MechGoblin, IsBeatenTwiceAndThenPaysWithinReach) {
    Foundry foundry(1);
    MechoGoblinCont& mech = *foundry.mech;
    const Object& bar = *foundry.hero().CANV->BossHealthBar;
    const float shortestWait = mech.cooldownDurationMin;
    foundry.Wound(mech.ES->maxHealth / 2);
    // The overkill lands on a boss already at half health, and one more hit follows before the
    // stage changes. All three together must count as a single defeat, not as a death.
    foundry.Wound(EnemyStage::kOverkill);
    foundry.Wound(1);
    EXPECT_FALSE(mech.Dead || bar.active());
    ASSERT_TRUE(foundry.RunUntil([&] { return mech.Stage == Flyer; }));
    EXPECT_TRUE(bar.active());
    EXPECT_EQ(mech.ES->health, mech.ES->maxHealth);
    EXPECT_EQ(mech.SoftPhase, 1);
    EXPECT_FLOAT_EQ(mech.cooldownDurationMin, shortestWait + mech.SoftPhaseCooldownMinus) << "a phase was skipped";

    // The first of these objects must keep its place in the world when the boss is moved away.
    const Vec3 scrap = mech.UnParentObjects.at(0)->position();
    mech.steering.Place(mech, {160, kFloor + 30, 0});
    EXPECT_EQ(mech.UnParentObjects[0]->position(), scrap);

    foundry.Wound(EnemyStage::kOverkill);
    ASSERT_TRUE(foundry.RunUntil([&] { return mech.Victory->active(); }));
    // The hero may already have picked up some coins, so what lies about and what he holds are
    // added up.
    EXPECT_EQ(foundry.LooseGold() + foundry.stats().Gold, 960);
    // The boss falls at x 160, yet its coins must land left of 130.
    for (const GoldGet* coin : foundry.All<GoldGet>()) EXPECT_LT(coin->position().x, 130);
    EXPECT_TRUE(foundry.RunUntil([&] { return foundry.game.store.Has(keys::Level(5)); }));
}

}  // namespace
}  // namespace ember
