/*
 * Checks the parts of a level that react to the hero's passing or touch: the entrance, gates and
 * levers, secret walls, scenery switches and emitters. Each test plays a tiny level, moves the
 * hero about, and reads the objects concerned by their path.
 */
#include "engine/render/Camera.h"
#include "level/LevelStage.h"

namespace ember {
namespace {

using Triggers = LevelTest;

TEST_F(Triggers, TheEntranceShutsBehindTheHero) {
    Play("");
    EXPECT_NEAR(feet().x, 0, 0.01f);
    Tap(Key::Left, 180);
    EXPECT_GT(feet().x, -60);
}

TEST_F(Triggers, AGateHoldsUntilItsLeverIsPulled) {
    Play("Lever: {from: level/lever, at: [30, 0], gate: /Gate}\nGate: {from: level/gate, at: [80, 0]}");
    EXPECT_FALSE(RunTo(100, 3));
    Use({30, 0});
    EXPECT_TRUE(RunTo(100, 3));
}

TEST_F(Triggers, ASecretWallFadesForGood) {
    Play("Nook: {from: level/secret, at: [50, 24], size: [40, 24]}");
    // A reference, so that the later check reads the tint as it is then.
    const Color& cover = At("Nook/Cover").look.tint;
    EXPECT_EQ(cover.a, 1);
    RunTo(120);
    // Coming back must not restore the cover.
    Place({70, 0});
    Tick(3);
    EXPECT_EQ(cover.a, 0);
}

TEST_F(Triggers, SceneryIsSwitchedBothWays) {
    Play("Cave: {from: crypt/catacombs}\nWayIn: {from: level/scenery_switch, at: [50, 0], right: /Cave}");
    RunTo(80);
    EXPECT_TRUE(At<Sky>("Cave").live());
    EXPECT_FALSE(At("Backdrop").active());
    Tap(Key::Left, 80);
    EXPECT_TRUE(At<Sky>("Backdrop").live());
    EXPECT_FALSE(At("Cave").active());
}

TEST_F(Triggers, AnEmitterWaitsOutItsDelayWheneverTheHeroComesNear) {
    Play("Cannon: {from: level/cannon, at: [400, 0], delay: 1}");
    const AnimationMachine& machine = At<AnimationMachine>("Cannon/Emitter");
    // The second visit shows that leaving resets the delay: again nothing at 0.9 s, and a live
    // emitter at 1.1 s.
    for (int visit = 0; visit < 2; ++visit) {
        Place({350, 0});
        Run(0.9f);
        EXPECT_FALSE(machine.live());
        Run(0.2f);
        EXPECT_TRUE(machine.live());
        Place({0, 0});
        Tick(2);
        EXPECT_FALSE(machine.live());
    }
}

}  // namespace
}  // namespace ember
