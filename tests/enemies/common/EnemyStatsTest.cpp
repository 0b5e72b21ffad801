/*
 * Covers what becomes of damage and elements: health and its bar, build-ups and debuffs, healing,
 * and the easy difficulty. The fixture is itself an `EnemyStage`, so tests call the stage
 * directly, and its `using` picks the stage's `Run` over the private one of `testing::Test`. Most
 * tests start with `Summon`, hit the skeleton through `Strike`, let time pass with `Run` or
 * `Tick`, and read the result from `foe`.
 */
#include "enemies/EnemyStage.h"
#include "enemies/common/EnemyBarScript.h"
#include "engine/ui/Slider.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using Element = EnemyStage::Element;

/// A skeleton of 100 health, far from the hero, which 20 of an element afflicts.
class EnemyStatsTest : public testing::Test, public EnemyStage {
protected:
    using EnemyStage::Run;

    // Without speed it stays at 130, where the tests place their hitboxes and zones. A limit of 20
    // means that one strike of 20 brings on a debuff and one of 10 fills half.
    void Summon(std::string_view others = {}) {
        enemy = Meet("from: zones/skeleton, at: [130, 0]", others);
        enemy->speed = 0;
        foe = enemy->ES;
        foe->health = foe->maxHealth = 100;
        foe->ice.max = foe->lightning.max = foe->wind.max = 20;
    }
    void Strike(float damage, Element element = Element::None) { Hit(*enemy, damage, element); }

    Ref<RegularEnemy> enemy;
    Ref<EnemyStats> foe;
};

TEST_F(EnemyStatsTest, ShowsABarWhoseBackTrailsTheLossUntilItDies) {
    Summon();
    EXPECT_TRUE(All<EnemyBarScript>().empty());
    Strike(40);
    EXPECT_EQ(foe->HealthBar->value, 60);
    Run(1);
    EXPECT_NEAR(foe->HealthBarBack->value, 80, 1);
    EXPECT_NEAR(foe->HealthBar->position().y, foe->HealthBarPosition->position().y, 0.01f);
    Run(2);
    EXPECT_EQ(foe->HealthBarBack->value, 60);
    Strike(5, Element::Ice);
    Strike(500);
    Tick();
    EXPECT_EQ(foe->health, 0);
    EXPECT_TRUE(All<EnemyBarScript>().empty());
}

TEST_F(EnemyStatsTest, TakesEachHitboxOnceAndEndsAMissile) {
    Summon(
        "Blade: {from: hero/hitbox, Volume: {radius: 2}, HeroHitbox: {damage: 10}}\n"
        "Dart: {from: hero/hitbox, at: [0, 50], Volume: {radius: 2}, HeroHitbox: {damage: 5, HitboxType: "
        "MissileDestroy}}");
    // The blade leaves and returns but may count only once: 100 - 10 - 5 = 85.
    for (const float x : {130.f, 0.f, 130.f}) {
        At("Blade").SetPosition({x, 6, 0});
        Tick();
    }
    At("Dart").SetPosition({130, 6, 0});
    Tick();
    EXPECT_EQ(foe->health, 85);
    EXPECT_EQ(Count("Dart"), 0);
}

TEST_F(EnemyStatsTest, BurnsOnlyWithTheUpgradeAndCanBurnToDeath) {
    Summon();
    Strike(10, Element::Fire);
    Strike(20, Element::Ice);
    EXPECT_FALSE(foe->Freezing) << "a second debuff";
    Run(1.1f);
    // The strikes leave 100 - 10 - 20 = 70, and by now the fire has burnt twice for 6.
    EXPECT_EQ(foe->health, 70 - 2 * 6);
    ASSERT_TRUE(RunUntil([&] { return !foe->Burning; }, 2));

    foe->health = 10;
    Strike(5, Element::Fire);
    EXPECT_TRUE(RunUntil([&] { return enemy->Dead; }, 0.6f));

    game.store.DeleteAll();
    // `Play` and not `Open`, which would let the hero's spells bring on debuffs again. The aggro
    // below proves that the flame did hit.
    Play(
        "Victim: {from: enemies/skeleton/skeleton, at: [130, 0]}\n"
        "Flame: {from: hero/hitbox, at: [130, 6], Volume: {radius: 2}, HeroHitbox: {damage: 10, DamageType: Fire}}");
    Tick();
    EXPECT_TRUE(The<RegularEnemy>().Agr);
    EXPECT_FALSE(The<EnemyStats>().Burning);
}

TEST_F(EnemyStatsTest, BuildUpsFadeAndDriveEachOtherOut) {
    Summon();
    Strike(10, Element::Ice);
    Run(2);
    EXPECT_NEAR(foe->ice.amount, 5, 0.1f);
    Strike(10, Element::Wind);
    EXPECT_FALSE(foe->ice.scale);
    EXPECT_EQ(foe->ice.amount, 0);
    Run(5);
    EXPECT_NEAR(foe->wind.amount, 5, 0.1f);

    Strike(20, Element::Ice);
    EXPECT_EQ(foe->SpeedMultiplier, 0.5f);
    EXPECT_EQ(enemy->ANIM->GetFloat("SpeedMultiplier"), 0.5f);
    foe->DontDebuff = true;
    Strike(20, Element::Lightning);
    // Lightning must drive the frost out even so, but under `DontDebuff` it may not start a shock.
    Strike(20, Element::Lightning);
    EXPECT_EQ(foe->SpeedMultiplier, 1);
    EXPECT_FALSE(foe->Shock);
}

TEST_F(EnemyStatsTest, TheWindsLastSecondBlowsNoMoreButAdmitsNoDebuff) {
    Summon();
    Strike(20, Element::Wind);
    // This ends 0.05 seconds into the last second: the blowing is over, yet a debuff is refused
    // until the other 0.95 have passed.
    Run(foe->wind.scale->maxValue - 0.95f);
    EXPECT_FALSE(foe->Windiness);
    Strike(20, Element::Lightning);
    EXPECT_FALSE(foe->Shock);
    Run(1);
    Strike(20, Element::Lightning);
    EXPECT_TRUE(foe->Shock);
}

TEST_F(EnemyStatsTest, TheWindBlowsAllButItsLastSecondAndItsTailThatSecondToTheTick) {
    Summon();
    Strike(20, Element::Wind);
    // Rounded, as a float quotient can fall just short of a whole number. A scale of 3 and a step
    // of 0.02 would give 100 and 50 ticks.
    const int windy = Round((foe->wind.scale->maxValue - 1) / Time::kStep), tail = Round(1 / Time::kStep);
    int blown = 0, after = 0;
    for (; foe->Windiness; ++blown) Tick();
    for (; foe->WindinessCooldown; ++after) Tick();
    EXPECT_EQ(std::pair(blown, after), std::pair(windy, tail));
}

TEST_F(EnemyStatsTest, AZoneHealsHalfOfWhatIsMissingOnce) {
    Summon("Heal: {tag: EnemyHeal, layer: EnemyZone, Volume: {radius: 5}, LinkToObjects: {}}");
    Strike(60);
    for (const float x : {130.f, 0.f, 130.f}) {
        At("Heal").SetPosition({x, 6, 0});
        Tick();
    }
    // Of 40 left, 60 are missing, and half of that is 30. A second heal would have made it 85.
    EXPECT_EQ(foe->health, 70);
}

TEST_F(EnemyStatsTest, EasyWeakensEnemiesAndSlowsTheirAttacks) {
    game.store.SetInteger(keys::kDifficulty, 1);
    Open(
        "Foe: {from: enemies/skeleton/skeleton, at: [130, 0], EnemyStats: {health: 80, maxHealth: 100, "
        "FreezingScaleMax: 50}, SkeletonCont: {cooldownDurationMax: 4}}");
    // Three quarters of `maxHealth`, not of the 80 given, which would be 60.
    EXPECT_EQ(The<EnemyStats>().health, 75);
    EXPECT_EQ(The<EnemyStats>().ice.max, 40);
    EXPECT_EQ(The<RegularEnemy>().cooldownDurationMax, 5);
}

}  // namespace
}  // namespace ember
