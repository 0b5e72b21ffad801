/*
 * Takes a boss through its level, from the intro over the soft phases to death and victory, then
 * checks the camera's handling of a high boss and the payout. `Arena` registers a boss that never
 * chooses an attack and loads a level around it, so the tests alone decide when it is hurt. They
 * run the stage until the boss has aggro where they need it, change health, position or stored
 * settings, and read the hero, bar, camera and coins.
 */
#include "enemies/EnemyStage.h"
#include "enemies/common/WalkingBoss.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "level/GoldGet.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr BossTraits kTraits{.coins = 22, .easyCredit = 1056};
constexpr Gait kGait{.stopHeight = kAnyHeight};

/// A boss with nothing of its own.
class MeekCont final : public WalkingBoss {
public:
    MeekCont() : WalkingBoss(kTraits, kGait) {}

private:
    void ChooseAttack() override {}
};

class Arena : public Stage {
public:
    Arena() : Stage({}, [](Registry& types) { types.Add<MeekCont>("MeekCont"); }) {}

    MeekCont& Enter() {
        Begin(R"(
from: level/arena
world: crypt
children:
  Boss:
    from: enemies/boss
    at: [40, -200]
    flip: true
    kind: Meek
    art: skeleton/king
    size: [12, 28]
    health: 1000
    touch: 0
    AnimationMachine: {machine: enemies/boss}
    MeekCont: {speed: 20, RunStopRange: 30, cooldownDurationMin: 2, cooldownDurationMax: 3, SoftPhaseCooldownMinus: 0.5}
)");
        return The<MeekCont>();
    }
};

// Takes health straight from the stats, with no hitbox and so no element. Callers read the phase
// at once, without a tick.
void Wound(BossEnemy& boss, float damage) {
    boss.ES->healthChange(-damage);
    boss.ES->EnemyAgr(false, false);
}

TEST(BossEnemy, GoesFromItsIntroThroughItsSoftPhasesToTheEndOfTheLevel) {
    Arena arena;
    MeekCont& boss = arena.Enter();
    const HeroController& hero = *boss.HC;
    const Object& bar = *hero.CANV->BossHealthBar;
    const SoundSource& music = *hero.camParent->Get<SoundSource>();
    ASSERT_TRUE(arena.RunUntil([&] { return boss.ANIM->state() == "Intro"; }));
    arena.Run(1);
    EXPECT_FALSE(hero.isHeroControl || hero.camFollowOnHero || bar.active() || music.enabled());
    ASSERT_TRUE(arena.RunUntil([&] { return boss.Agr; }));
    EXPECT_TRUE(hero.isHeroControl && hero.camFollowOnHero && bar.active() && music.enabled());
    EXPECT_EQ(boss.ES->HealthBar->value, 1000);
    EXPECT_TRUE(arena.RunUntil([&] { return boss.rangeToHero > -31; }));

    // A phase spans 250 of the 1000 health: 751 is still phase 1, 750 is phase 2, and 250 is phase
    // 4, which skips the third. The cooldown must then have dropped three times by 0.5, from 2 to
    // 0.5.
    Wound(boss, 249);
    EXPECT_EQ(boss.SoftPhase, 1);
    Wound(boss, 1);
    EXPECT_EQ(boss.SoftPhase, 2);
    Wound(boss, 500);
    EXPECT_EQ(boss.SoftPhase, 4);
    EXPECT_EQ(boss.cooldownDurationMin, 0.5f);

    Wound(boss, 250);
    // A hit on the dead boss must not pull it out of `Dead`.
    boss.DMG(true, true);
    arena.Tick();
    EXPECT_EQ(boss.ANIM->state(), "Dead");
    EXPECT_FALSE(boss.cooldown || bar.active() || music.enabled());
    EXPECT_TRUE(arena.RunUntil([&] { return boss.Victory->active(); }));
    EXPECT_TRUE(arena.RunUntil([&] { return !hero.isHeroControl; }, 15));
    EXPECT_TRUE(arena.game.store.Has(keys::Level(LevelNumber(boss.scenes()))));
}

TEST(BossEnemy, TheCameraRisesAsFarAsTheGroundAllowsToKeepAHighBossBelowItsBar) {
    Arena arena;
    MeekCont& boss = arena.Enter();
    boss.Height = 30;
    ASSERT_TRUE(arena.RunUntil([&] { return boss.Agr; }));
    // Kinematic, so that gravity doesn't pull it from the height it is held at.
    boss.RB->bodyType = BodyType::Kinematic;
    const Object& boom = arena.At("Camera/Boom");
    const Camera& camera = *arena.At("Camera/Boom/Camera").Get<Camera>();
    // Where the boss's top is held, for as long as the camera is rising.
    const auto hover = [&](float height) {
        // The comma operator sets the position and then yields false, so the boss is put back at
        // each check for the full 2 seconds.
        arena.RunUntil([&] { return boss.object().SetPosition({boss.position().x, height, 0}), false; }, 2);
        return boom.localPosition().y;
    };
    EXPECT_EQ(hover(-180), 0);
    EXPECT_GT(hover(-165), 0);
    // Its top, at -165 + 30 = -135, must lie 9.5% of the view below the upper edge.
    EXPECT_NEAR(camera.position().y + camera.height * (0.5f - 0.095f), -165 + boss.Height, 0.05f);
    const Object& bar = *boss.HC->CANV->BossHealthBar;
    EXPECT_EQ(bar.look.tint.a, 1);
    EXPECT_NEAR(hover(-100), 10, 0.05f);
    EXPECT_LT(bar.look.tint.a, 1) << "a boss out of the camera's reach shows through its bar";
    EXPECT_NEAR(hover(-180), 0, 0.05f);
    EXPECT_EQ(bar.look.tint.a, 1);
}

TEST(BossEnemy, PaysLessOnAReplayAndDoubleToAnUnhurtHero) {
    // Standard pays 1056, twice that unhurt, and a twelfth, 88, on a replay. On easy a replay pays
    // a quarter, 264, which Greed raises to 396. Unhurt with Greed makes 1056 * 2 * 1.5 = 3168.
    const struct {
        bool easy, replay, hurt, greedy;
        float gold;
    } cases[] = {
        {false, false, true, false, 1056}, {false, false, false, false, 2112}, {false, true, true, false, 88},
        {true, false, true, false, 1056},  {true, false, false, true, 3168},   {true, true, true, true, 396},
    };
    for (const auto& [easy, replay, hurt, greedy, gold] : cases) {
        Arena arena;
        Store& store = arena.game.store;
        store.SetInteger(keys::kDifficulty, easy);
        MeekCont& boss = arena.Enter();
        if (replay) store.SetInteger(keys::Level(LevelNumber(boss.scenes())), 1);
        if (greedy) store.SetInteger(keys::Upgrade(static_cast<int>(Talent::Greed)), 1);
        boss.HC->DamageOnLevel = hurt;
        boss.MONEY_SPAWN();
        // Credit and loose coins are added up, so one expected figure serves both difficulties,
        // though easy spawns no coins.
        float paid = boss.HS->Gold;
        for (const GoldGet* coin : arena.All<GoldGet>()) paid += coin->gold;
        EXPECT_EQ(paid, gold);
        EXPECT_EQ(arena.All<GoldGet>().size(), easy ? 0 : 22);
    }
}

}  // namespace
}  // namespace ember
