/*
 * Holds each kind of regular enemy to the same behaviour, from spawning through chase, attacks and
 * debuffs to death and ambush. A test takes one row through `GetParam()`, has the stage make an
 * enemy from the row's zone, then moves the hero, deals hits or calls `ATTACK` before it looks at
 * the outcome. What differs between kinds, such as loot, attack numbers and thresholds, comes from
 * the row. Loops over a row's lists build a new stage per entry, so that no aggro, debuff or
 * cooldown carries over.
 */
#include "enemies/KindTest.h"

#include <fmt/format.h>

#include "enemies/common/Ambush.h"
#include "enemies/common/kit/SpawnZone.h"
#include "level/GoldGet.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using Element = EnemyStage::Element;

/// At 100 it is made, but doesn't see the hero.
RegularEnemy& Meet(EnemyStage& stage, float x = 100, std::string_view options = {}) {
    return stage.Meet(fmt::format("from: zones/{}, at: [{}, 0], {}", KindTest::GetParam().zone, x, options));
}

// Net displacement, not path length: an enemy that walked out and back would score near zero.
float Travel(EnemyStage& stage, const EnemyController& enemy, float seconds) {
    const Vec3 start = enemy.position();
    stage.Run(seconds);
    return glm::length(enemy.position() - start);
}

TEST_P(KindTest, ComesAndGoesWithTheHeroUntilItHasAggro) {
    EnemyStage stage;
    const Ref first = Meet(stage);
    EXPECT_LT(Travel(stage, *first, 1), 0.5f);
    stage.Place({-200, 0});
    stage.Tick(2);
    // A `Ref` turns false once its enemy is destroyed, so this shows that an enemy without aggro
    // is taken back.
    EXPECT_FALSE(first);

    stage.Place({50, 0});
    stage.Tick(2);
    const Ref second = stage.At<SpawnZone>("Zone").CurrentEnemy;
    ASSERT_TRUE(second);
    // The hero steps away from 50 to 0 and back, which leaves the enemy with aggro. After that,
    // the same retreat to -200 that removed the first one must not remove it.
    stage.Place({0, 0});
    stage.Tick();
    stage.Place({50, 0});
    stage.Tick();
    EXPECT_TRUE(second->Agr);
    stage.Place({-200, 0});
    stage.Tick(2);
    EXPECT_TRUE(second);
}

TEST_P(KindTest, PatrolsBetweenItsBoundsButNotWhenDead) {
    EnemyStage stage;
    RegularEnemy& enemy = Meet(stage, 120, "role: patrol, range: [-10, 6]");
    ASSERT_TRUE(stage.RunUntil([&] { return !enemy.PatrolWalk; }));
    // The range counts from the zone: 120 - 10 = 110 here, and 120 + 6 = 126 at the other end.
    EXPECT_NEAR(enemy.position().x, 110, 1);
    EXPECT_LT(Travel(stage, enemy, 1.4f), 0.1f);
    // The pause ends between 1.4 and 1.6 seconds. Without this step the next `RunUntil` would
    // return at once, as `PatrolWalk` is still false.
    stage.Run(0.2f);
    ASSERT_TRUE(stage.RunUntil([&] { return !enemy.PatrolWalk; }));
    EXPECT_NEAR(enemy.position().x, 126, 1);
    EXPECT_EQ(stage.At("Zone/Sight").position().x, enemy.position().x);

    stage.Run(1.6f);
    stage.Hit(enemy, EnemyStage::kOverkill);
    EXPECT_TRUE(enemy.Dead);
    EXPECT_FALSE(enemy.Agr);
    stage.Run(0.1f);
    EXPECT_GE(enemy.position().x, 120) << "the corpse has walked on";
    EXPECT_FALSE(enemy.PatrolWalk);
}

TEST_P(KindTest, ChasesTheHeroAndAttacksByItself) {
    EnemyStage stage;
    RegularEnemy& enemy = Meet(stage, 130, "left: false");
    // One point of damage must rouse it out of sight at 130 and leave it facing left, toward the
    // hero.
    stage.Hit(enemy, 1);
    EXPECT_FALSE(enemy.rotateRight);
    EXPECT_TRUE(stage.RunUntil([&] { return enemy.attack != 0; }, 15));
    EXPECT_LT(enemy.position().x, 125);
    EXPECT_TRUE(stage.RunUntil([&] { return stage.stats().health < stage.stats().maxHealth; }, 30));
}

TEST_P(KindTest, IsSlowedByFrostAndDrivenByWind) {
    const auto chase = [](Element element) {
        EnemyStage stage;
        RegularEnemy& enemy = Meet(stage, 135);
        // The hero stands far off so that the enemy runs for the whole 0.4 seconds. The run with
        // `None` goes through the same steps and is the yardstick for the ratio.
        stage.Place({-400, 0});
        EnemyStage::Restrain(enemy);
        stage.Afflict(enemy, element);
        return Travel(stage, enemy, 0.4f);
    };
    EXPECT_NEAR(chase(Element::Ice) / chase(Element::None), 0.5f, 0.06f);

    EnemyStage stage;
    RegularEnemy& enemy = Meet(stage, 20);
    stage.Afflict(enemy, Element::Wind);
    enemy.cooldownTimer = 100;
    EXPECT_GT(Travel(stage, enemy, 0.3f), 2);
    EXPECT_FALSE(stage.RunUntil([&] { return enemy.attack != 0; }, 2));
}

TEST_P(KindTest, ChoosesItsAttacksAtTheirThresholds) {
    for (const auto& [toHero, waited, roll, attack] : GetParam().choices) {
        EnemyStage stage;
        EXPECT_EQ(stage.Choice(Meet(stage), toHero, waited, {roll}), attack)
            << fmt::format("hero at ({}, {}), waited {}, roll {}", toHero.x, toHero.y, waited, roll);
    }
}

TEST_P(KindTest, EveryAttackHurtsAndEndsByItself) {
    for (const KindRow::Attack& attack : GetParam().attacks) {
        if (attack.evasion || attack.harmless) continue;
        // Both sides, so that facing is tested too: for a distance of 12 the hero stands at -12
        // and then at 12 from it.
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("attack {}, hero at {}", attack.number, side * attack.distance));
            EnemyStage stage;
            stage.ExpectAttackLands(Meet(stage), attack.number, {side * attack.distance, 0});
        }
    }
}

TEST_P(KindTest, ALeapEndsByItselfAndWhenToldInItsTime) {
    for (const EnemyStage::Leap& leap : GetParam().leaps) {
        SCOPED_TRACE(fmt::format("attack {}", leap.attack));
        EnemyStage stage;
        RegularEnemy& enemy = Meet(stage);
        stage.Place({60, 0});
        stage.ExpectLeapEnds(enemy, leap);
    }
}

TEST_P(KindTest, ShockAndWindCutEveryAttackShort) {
    // Evasions and harmless attacks aren't skipped here: they too must yield.
    for (const KindRow::Attack& attack : GetParam().attacks) {
        for (const Element element : {Element::Lightning, Element::Wind}) {
            SCOPED_TRACE(fmt::format("attack {}, element {}", attack.number, static_cast<int>(element)));
            EnemyStage stage;
            stage.ExpectAttackYields(Meet(stage, 40), attack.number, element, 0.2f);
        }
    }
}

TEST_P(KindTest, PaysForAttackingInTheReturnAuraButOnlyWhileItLives) {
    for (const KindRow::Attack& attack : GetParam().attacks) {
        SCOPED_TRACE(attack.number);
        EnemyStage stage;
        RegularEnemy& enemy = Meet(stage);
        EnemyStage::Restrain(enemy);
        enemy.InReturnAura = true;
        // Just enough health for one payment, so the first attack must kill it unless it is an
        // evasion. A damage of 10 and a multiplier of 1.5 would give 15.
        enemy.ES->health = stage.hero().ReturnAuraDamage * stage.stats().SpellDamageMultiplier;
        enemy.ATTACK(attack.number);
        EXPECT_EQ(enemy.Dead, !attack.evasion);
        if (attack.evasion) continue;
        // A dead enemy must neither start an attack nor drop its loot a second time.
        enemy.ATTACK(attack.number);
        EXPECT_EQ(enemy.attack, 0);
        EXPECT_EQ(stage.LooseGold(), GetParam().gold);
    }
}

TEST_P(KindTest, DiesAndLeavesItsLoot) {
    EnemyStage standard;
    RegularEnemy& enemy = Meet(standard);
    standard.Hit(enemy, EnemyStage::kOverkill);
    EXPECT_EQ(std::ssize(standard.All<GoldGet>()), GetParam().pieces);
    EXPECT_EQ(standard.LooseGold(), GetParam().gold);
    standard.Run(4);
    EXPECT_FALSE(enemy.live());
    if (enemy.object().active()) {
        EXPECT_EQ(enemy.ANIM->state(), GetParam().corpse);
    }
    standard.Place(enemy.position());
    standard.Run(0.5f);
    EXPECT_EQ(standard.stats().health, standard.stats().maxHealth) << "the corpse hurts";

    for (const bool greedy : {false, true}) {
        EnemyStage easy;
        easy.game.store.SetInteger(keys::kDifficulty, 1);
        if (greedy) easy.game.store.SetInteger(keys::Upgrade(static_cast<int>(Talent::Greed)), 1);
        easy.Hit(Meet(easy), EnemyStage::kOverkill);
        EXPECT_EQ(easy.LooseGold(), 0);
        // On easy the gold goes straight to the hero and no pieces lie about. Greed would turn a
        // loot of 10 into 15.
        EXPECT_EQ(easy.stats().Gold, GetParam().gold * (greedy ? 1.5f : 1));
    }
}

TEST_P(KindTest, EmergesInAChainBetweenWallsThatFallWithTheLast) {
    EnemyStage stage;
    const KindRow& row = GetParam();
    // The row's kind names the spawn component, so `Yeti` would give `YetiSpawn`. Doubled braces
    // come out as single ones.
    RegularEnemy& first = stage.Meet(
        fmt::format("from: zones/{}, role: ambush, at: [35, 0], {}Spawn: {{NextAmbush: ../Next}}", row.zone, row.kind),
        fmt::format("Next: {{from: zones/{}, role: chained, at: [-35, 0]}}\n"
                    "Walls: {{from: zones/walls, world: crypt, at: [-80, 0], width: 160, enemies: 2}}",
                    row.zone));
    // A reference to the zone's own field, so that it follows the change from empty to the second
    // enemy.
    const auto& second = stage.At<SpawnZone>("Next").CurrentEnemy;
    const Object& gate = stage.At("Walls/Left");
    stage.Hit(first, EnemyStage::kOverkill);
    EXPECT_FALSE(first.Dead) << "it could be killed before it has started the next";
    EXPECT_TRUE(gate.active());
    EXPECT_FALSE(second);

    ASSERT_TRUE(stage.RunUntil([&] { return first.ES->enabled(); }));
    EXPECT_TRUE(first.cooldown) << "a shock could begin while it still emerges, and be cut short";
    ASSERT_TRUE(stage.RunUntil([&] { return second && second->cooldown; }));
    EXPECT_TRUE(first.Agr && second->Agr);
    stage.Hit(first, EnemyStage::kOverkill);
    // A further loss after death must not count as another death: of two enemies, exactly one
    // remains.
    first.ES->healthChange(-1);
    stage.Run(1.5f);
    EXPECT_EQ(stage.The<Ambush>().NumberOfEnemies, 1);
    EXPECT_TRUE(gate.active());
    stage.Hit(*second, EnemyStage::kOverkill);
    EXPECT_TRUE(stage.RunUntil([&] { return !gate.active(); }, 2));
}

TEST_P(KindTest, StaysBetweenTheWallsOfItsAmbushBesideAHeroAtAGate) {
    EnemyStage stage;
    RegularEnemy& enemy = stage.Meet(fmt::format("from: zones/{}, role: ambush, at: [35, 0]", GetParam().zone),
                                     "Walls: {from: zones/walls, world: crypt, at: [-80, 0], width: 125, enemies: 1}");
    const float gate = stage.At("Walls/Right").position().x;
    ASSERT_TRUE(stage.RunUntil([&] { return enemy.cooldown; }));
    // A flyer makes for a place beside the hero on its own side, which here lies beyond the gate.
    stage.Place({gate - 12, 0});
    float farthest = enemy.position().x;
    // The condition records the farthest point at each check. The wait ends early once the enemy
    // is past the gate and otherwise runs its 4 seconds, so its result isn't needed.
    stage.RunUntil([&] { return (farthest = std::max(farthest, enemy.position().x)) > gate; }, 4);
    EXPECT_LE(farthest, gate);
}

}  // namespace
}  // namespace ember
