/*
 * Drives the hero with simulated keys, gamepad and touch for a set number of ticks, then checks
 * where the feet are, which clip plays and which flags are set. A test lays out its scene with
 * `Play`, `PlayAtAnEdge` or `BeginRunIn`, feeds input, lets time pass and reads the hero back.
 * Input set directly on `game.input` stays down until it is set to false, whereas `Press` lets go
 * by itself. Expected distances follow from a running speed of 55 units a second.
 */
#include "HeroStage.h"
#include "engine/ui/Button.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// What a run covers in one tick. The tests expect 60 ticks to add up to 55 units.
constexpr float kStride = 55 * Time::kStep;

class HeroMovement : public testing::Test, public HeroStage {
protected:
    using HeroStage::Run;

    /// The floor ends at x = 10.
    void PlayAtAnEdge(std::string_view children = {}) {
        Play(children);
        At("Floor").SetPosition({-990, 0, 0});
    }
    /// Ticks until the hero stands again, and returns the greatest height on the way.
    float Land() {
        float highest = 0;
        // The predicate notes the height before it reports the ground, so the landing tick counts
        // too. The jump must have left the ground before this is called, or the wait is cut short.
        EXPECT_TRUE(RunUntil([&] {
            highest = std::max(highest, feet().y);
            return hero().OnGround;
        }));
        return highest;
    }
    /// Presses, and lets go before the next tick.
    void Press(Key key) {
        game.input.SetKey(key, true);
        Tick();
        game.input.SetKey(key, false);
    }
    /// How many of three tries at a dash are accepted.
    int Dashes() {
        int dashes = 0;
        for (int i = 0; i < 3; ++i) {
            Tap(Key::LeftShift);
            // The flag adds 0 or 1 right after the tap, and the pause below lets that dash end
            // before the next try.
            dashes += hero().Dash;
            Run(0.4f);
        }
        return dashes;
    }
};

TEST_F(HeroMovement, RunsInFromTheLeftAndThenGetsControl) {
    BeginRunIn();
    EXPECT_EQ(feet().x, -125);
    Tap(Key::Space, 30);
    EXPECT_EQ(clip(), "Run");
    EXPECT_TRUE(hero().OnGround);
    // The camera already waits at 0, where the run-in ends, instead of following from -125.
    EXPECT_EQ(hero().camParent->position().x, 0);

    ASSERT_TRUE(RunUntil([&] { return hero().isHeroControl; }, 2));
    EXPECT_EQ(feet().x, 0);
    EXPECT_TRUE(hero().CANV->HeroControlObj->active());
}

TEST_F(HeroMovement, RunInOfABossLevelWakesTheBossAndKeepsControl) {
    BeginRunIn("Boss: {active: false}");
    hero().BossLevel = true;
    hero().Boss = At("Boss");
    // Longer than the 2 seconds in which an ordinary run-in hands over control, so control is
    // really withheld here.
    Run(2.5f);
    EXPECT_TRUE(At("Boss").active());
    EXPECT_FALSE(hero().isHeroControl);
    EXPECT_EQ(clip(), "Idle");
}

TEST_F(HeroMovement, RunsInTheTickOfThePressAndStopsInThatOfTheRelease) {
    const std::function<void(bool)> controls[] = {
        [&](bool down) { game.input.SetKey(Key::A, down); },
        [&](bool down) { game.input.SetPadButton(1, Pad::Left, down); },
        [&](bool down) {
            game.input.SetPadStick(0, {down ? -1 : 0, 0});
        },
        [&](bool down) { game.input.SetFinger(1, At("Canvas/Controls/Left").position(), down); },
    };
    for (const auto& hold : controls) {
        Play();
        hold(true);
        Tick();
        EXPECT_NEAR(feet().x, -kStride, 0.01f);
        EXPECT_EQ(clip(), "Run");
        EXPECT_FALSE(hero().rotateRight);
        // With the tick above this makes 60 ticks, or 55 units. The same figure a second after the
        // release shows that the hero doesn't slide on.
        Tick(59);
        hold(false);
        Run(1);
        EXPECT_NEAR(feet().x, -55, 0.01f);
        EXPECT_EQ(clip(), "Idle");
        EXPECT_NEAR(hero().camParent->position().x, -55, 0.51f);
    }
}

TEST_F(HeroMovement, JumpsByKeyGamepadAndTouchAsHighAsTheButtonIsHeld) {
    const std::function<void(int)> controls[] = {
        [&](int ticks) { Tap(Key::Space, ticks); },
        [&](int ticks) { Tap(Pad::A, ticks); },
        [&](int ticks) { Tap(At("Canvas/Controls/Jump"), ticks); },
    };
    for (const auto& jump : controls) {
        Play();
        jump(1);
        EXPECT_NEAR(Land(), 16, 1.5f);
        jump(30);
        EXPECT_NEAR(Land(), 38, 2);
        EXPECT_FALSE(hero().SneakLock);
    }
}

TEST_F(HeroMovement, FlipsOnceInTheAirAndLandsHardFromThatHeight) {
    Play();
    Tap(Key::Space, 40);
    Press(Key::Space);
    EXPECT_EQ(clip(), "Flip");
    Run(0.3f);
    EXPECT_EQ(clip(), "Flip");
    Press(Key::Space);
    // The ground jump and the flip are both spent, so a third press gives no upward push.
    EXPECT_FALSE(hero().jumpAcceleration);
    Land();

    // The two jumps stack up: about 38 from the ground and 38 more from the air make 76.
    Tap(Key::Space, 40);
    Tap(Key::Space, 20);
    EXPECT_NEAR(Land(), 76, 3);
    EXPECT_EQ(clip(), "Landing");
    // The key is down throughout the landing, yet the hero must still be at 0 after 0.2 seconds.
    // Five units take 0.09 seconds to run, so it has to be free by about 0.41.
    game.input.SetKey(Key::D, true);
    Run(0.2f);
    EXPECT_NEAR(feet().x, 0, 0.01f);
    Run(0.3f);
    EXPECT_GT(feet().x, 5);
}

TEST_F(HeroMovement, AJumpJustAfterAnEdgeKeepsTheAirJump) {
    // `late` is the number of ticks between losing the ground and jumping. After 3 the jump still
    // counts as one from the ground; after 8 it uses up the air jump. Both rise equally well, so
    // only the flag tells them apart.
    for (const auto& [late, spent] : {std::pair{3, false}, std::pair{8, true}}) {
        PlayAtAnEdge();
        game.input.SetKey(Key::D, true);
        ASSERT_TRUE(RunUntil([&] { return !hero().OnGround; }));
        game.input.SetKey(Key::D, false);
        Tick(late);
        Tap(Key::Space);
        EXPECT_GT(hero().RB->velocity.y, 70);
        EXPECT_EQ(hero().doubleJump, spent);
    }
}

TEST_F(HeroMovement, CrossesSeamsAtFullSpeedAndFindsNoFootingOnAWall) {
    // `Next` spans 10 to 210 with its top at 0, flush with the floor, so the seam is at 10. The
    // near face of `Wall` is at 60.
    PlayAtAnEdge(R"(Next: {at: [110, -10], tag: Ground, layer: Ground, Collider: {size: [200, 20]}}
Wall: {at: [70, 100], tag: Ground, layer: Ground, Collider: {size: [20, 200]}})");
    game.input.SetKey(Key::D, true);
    Tick(40);
    EXPECT_NEAR(feet().x, 40 * kStride, 0.01f);
    // D is still held, so the jump and the dash press the hero against the wall. It stops at 57.5,
    // half its width short of the face, and must come down to 0 rather than stand there.
    Tap(Key::Space, 20);
    Tap(Key::LeftShift);
    EXPECT_GT(Land(), 20);
    EXPECT_NEAR(feet().x, 57.5f, 0.3f);
    EXPECT_NEAR(feet().y, 0, 0.3f);
}

TEST_F(HeroMovement, WhateverEdgeBearsItIsGround) {
    // The hero reaches 2.5 to either side, so these steps go from supported to clear of the edge.
    // Where it starts to fall is left open; the flag only has to agree with the fall.
    for (float overhang = 2; overhang < 2.8f; overhang += 0.02f) {
        PlayAtAnEdge();
        Place({10 + overhang, 3});
        Run(0.6f);
        EXPECT_EQ(hero().OnGround, feet().y > -1) << overhang;
    }
}

TEST_F(HeroMovement, DashesOnAnyManaButNone) {
    Play();
    stats().SpendMana(100);
    Tap(At("Canvas/Controls/Dash"));
    EXPECT_FALSE(hero().Dash);

    stats().mana = 0.1f;
    Tap(Pad::B);
    EXPECT_EQ(clip(), "Dash");
    EXPECT_EQ(stats().mana, 0);
    Run(0.4f);
    EXPECT_NEAR(feet().x, 31, 2);
    EXPECT_EQ(clip(), "Idle");
    EXPECT_FALSE(hero().IFrames);
}

TEST_F(HeroMovement, AirDashesAreCountedUntilTheNextJump) {
    for (const int allowed : {1, 2}) {
        // The pass without the talent comes first, as nothing in this test takes it out of the
        // store again.
        if (allowed == 2) game.store.SetInteger(keys::Upgrade(static_cast<int>(Talent::SecondAirDash)), 1);
        Play();
        Place({0, 2000});
        Run(0.2f);
        EXPECT_EQ(Dashes(), allowed);
        Tap(Key::Space);
        EXPECT_EQ(Dashes(), allowed);
    }
}

TEST_F(HeroMovement, JumpsUpThroughAPlatformAndDropsBackDown) {
    // The collider is 3 high and lowered by 1.5, which puts its top at exactly 25.
    Play("Ledge: {at: [0, 25], tag: Ground, layer: Ground, Collider: {size: [40, 3], offset: [0, -1.5]}, OneWay: {}}");
    Button& drop = *hero().CANV->PlatformDownButton;
    const std::function<void()> controls[] = {
        [&] { Tap(drop.object()); },
        [&] { game.input.SetKey(Key::S, true), Tap(Key::Space); },
    };
    for (const auto& dropDown : controls) {
        EXPECT_FALSE(drop.interactable);
        Tap(At("Canvas/Controls/Jump"), 20);
        Land();
        EXPECT_NEAR(feet().y, 25, 0.6f);
        EXPECT_EQ(hero().currentPlatform.get(), &At("Ledge"));
        dropDown();
        Run(0.6f);
        EXPECT_NEAR(feet().y, 0, 0.3f);
        EXPECT_EQ(clip(), "Idle");
    }
}

TEST_F(HeroMovement, AttacksChainOnlyInTheirWindowAndAlternate) {
    Play();
    Tap(Key::K);
    for (const std::string_view expected : {"Cast", "SecondCast", "Cast"}) {
        // This tap comes before the window opens, so it must neither change the clip nor cost
        // mana. The one on the gamepad falls inside the window and starts the next cast.
        Tap(Key::K);
        EXPECT_EQ(clip(), expected);
        ASSERT_TRUE(RunUntil([&] { return hero().AttackCanCombo; }, 0.4f));
        Tap(Pad::X);
    }
    Run(0.5f);
    EXPECT_EQ(clip(), "Idle");
    // The opening cast and three chained ones: 100 - 72 = 28.
    EXPECT_EQ(stats().mana, 100 - 4 * 18);
}

TEST_F(HeroMovement, CastingRootsItOnTheGroundButNotInTheAir) {
    Play();
    Tap(At("Canvas/Controls/Attack"));
    Tap(Key::A, 5);
    EXPECT_EQ(feet().x, 0);
    Tap(Key::Space);
    Tap(Key::A, 5);
    EXPECT_NEAR(feet().x, -5 * kStride, 0.01f);
    EXPECT_EQ(clip(), "Cast");
    EXPECT_TRUE(hero().rotateRight);
}

TEST_F(HeroMovement, TheGroundStaysInViewDuringAFullJump) {
    Play();
    const Object& camera = At("Camera/Boom/Camera");
    game.input.SetKey(Key::Space, true);
    EXPECT_FALSE(RunUntil([&] { return camera.position().y > 40; }, 2));
}

TEST_F(HeroMovement, TheCameraShakesByItsStrengthAndComesToRest) {
    Play();
    const Object& camera = At("Camera/Boom/Camera");
    const Vec3 rest = camera.localPosition();
    const auto sway = [&](float strength) {
        float widest = 0;
        hero().CAMSHAKE(strength, 0.4f);
        // The comma makes the predicate yield false, so this runs the full 0.7 seconds, past the
        // end of the shake, while it records the widest swing.
        RunUntil([&] { return widest = std::max(widest, glm::distance(camera.localPosition(), rest)), false; }, 0.7f);
        EXPECT_EQ(camera.localPosition(), rest);
        return widest;
    };
    EXPECT_NEAR(sway(0.4f) / sway(0.1f), 4, 0.1f);
}

}  // namespace
}  // namespace ember
