/*
 * Checks how enemy hitboxes end and what they leave behind: missiles on the ground, a bomb's
 * delayed explosion, and a moving spawner that lays missiles along its way. Each test writes its
 * scene as text, lets the stage run, then counts objects by name or reads the hitboxes that
 * remain.
 */
#include <fmt/format.h>

#include "enemies/EnemyStage.h"
#include "enemies/common/EnemyHitbox.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

TEST(EnemyHitbox, MeetsTheGroundAsItsTypeSays) {
    const struct {
        const char* type;
        int left, puffs, blasts;
    } cases[] = {{"MissileNoDestroy", 1, 0, 0},
                 {"MissileDestroy", 0, 1, 0},
                 {"MissileDestroyOnHero", 1, 0, 0},
                 {"MissileDestroyOnGround", 0, 1, 0},
                 {"MissileExplosive", 0, 0, 1}};
    for (const auto& [type, left, puffs, blasts] : cases) {
        SCOPED_TRACE(type);
        EnemyStage stage;
        // It comes down on two pieces of ground at once.
        stage.Open(
            fmt::format("Slab: {{tag: Ground, layer: Ground, at: [50, 0], Collider: {{size: 4}}}}\n"
                        "Shot: {{from: enemies/hitbox, at: [50, 30], Volume: {{radius: 2}}, EnemyHitbox: "
                        "{{HitboxType: {}, DestrEffect: effects/puff, ExplosiveEffect: effects/burst}}}}",
                        type));
        // Set down in one move, so that a single tick brings both contacts. A puff or blast must
        // still appear once, not twice.
        stage.At("Shot").SetPosition({50, 0, 0});
        stage.Tick();
        EXPECT_EQ(stage.Count("Shot"), left);
        EXPECT_EQ(stage.Count("effects/puff"), puffs);
        EXPECT_EQ(stage.Count("effects/burst"), blasts);
    }
}

TEST(EnemyHitbox, ADelayedExplosiveGoesOffOnTheGroundAndIsMilderOnEasy) {
    EnemyStage stage;
    stage.game.store.SetInteger(keys::kDifficulty, 1);
    stage.Open(
        "Bomb: {from: enemies/hitbox, at: [50, 30], Volume: {radius: 2}, Body: {}, EnemyExplosiveDelaySpawn: "
        "{Explosive: {from: enemies/hitbox, EnemyHitbox: {Damage: 20, DebuffTime: 4, DebuffDamage: 3}}}}");
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Count("Bomb") == 0; }));
    const EnemyHitbox& blast = stage.The<EnemyHitbox>();
    // Easy takes a quarter off damage and debuff time, 20 to 15 and 4 to 3, but leaves the
    // debuff's damage at 3.
    EXPECT_EQ(blast.Damage, 15);
    EXPECT_EQ(blast.DebuffTime, 3);
    EXPECT_EQ(blast.DebuffDamage, 3);
}

TEST(EnemyDamageSpawner, LeavesGrowingMissilesUntilItMeetsItsOwnWall) {
    EnemyStage stage;
    stage.Open(
        "Near: {tag: R_Wall, layer: Marker, at: [-20, 50], Volume: {size: 2}}\n"
        "Far: {tag: L_Wall, layer: Marker, at: [-55, 50], Volume: {size: 2}}\n"
        "Wave: {at: [0, 50], flip: true, layer: EnemyHitbox, Volume: {size: 2}, EnemyDamageSpawner: {hero: /Hero, "
        "missile: enemies/hitbox, speed: 40, SpawnCycle: 0.5, startSpawn: true, SpawnToUp: true, ScalePlus: 0.5}}");
    ASSERT_TRUE(stage.RunUntil([&] { return stage.Count("Wave") == 0; }));
    const auto missiles = stage.All<EnemyHitbox>();
    // At 40 a second and a cycle of 0.5 it leaves missiles at about 0, -20 and -40, and is gone
    // before -60. Moving left, it passes the `R_Wall` at -20 and ends at the `L_Wall`. The scales
    // go 1, 1.5, 2.
    ASSERT_EQ(missiles.size(), 3);
    EXPECT_NEAR(missiles[2]->position().x, -41, 2);
    EXPECT_EQ(missiles[2]->object().scale().x, 2);
    EXPECT_NEAR(missiles[2]->object().right().y, 1, 0.001f);
}

}  // namespace
}  // namespace ember
