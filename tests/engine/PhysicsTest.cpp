/*
 * Runs small scenes through the physics and compares where things end up with figures worked out
 * by hand. BeginWith sets a runner among blocks, RunAt moves it by shifting its place, and writing
 * to its body's velocity throws it instead. Overlaps are read from the log of a Probe. A free fall
 * of 100 takes one second, so gravity is 200, and many of the expected numbers follow from that.
 */
#include <fmt/core.h>

#include "engine/Probe.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace ember {
namespace {

class PhysicsTest : public ProbeTest {
protected:
    /// A runner with its feet at (0, 0), among blocks that are placed by their top left corners.
    void BeginWith(const std::string& blocks) {
        content.Provide(
            "templates/block.yaml",
            "{params: {size: ~}, layer: Ground, Collider: {size: $size, offset: [$(size.x/2), $(-size.y/2)]}}");
        Begin(R"(
children:
  Runner: {layer: Hero, Body: {groundDrag: 3.5}, Collider: {size: [5, 12], offset: [0, 6]}, Probe: {}}
)" + blocks);
        runner = At("Runner");
        body = At<Body>("Runner");
    }
    // Takes the place of the earlier onStep, so RunAt(0) stops a run. It must follow BeginWith,
    // which makes a new Probe.
    void RunAt(float speed) {
        At<Probe>("Runner").onStep = [this, speed] { runner->Move({speed * Time::kStep, 0, 0}); };
    }

    const std::string kFloor = "  Floor: {from: block, at: [-500, 0], size: [1000, 20]}\n";
    Ref<Object> runner;
    Ref<Body> body;
};

TEST_F(PhysicsTest, NothingTunnelsAt400UnitsASecondWhetherShiftedOrThrown) {
    for (const bool shifted : {true, false}) {
        BeginWith(kFloor + "  Wall: {from: block, at: [40, 100], size: [1, 100]}");
        if (shifted) RunAt(400);
        // At 400 a step covers about 6.7 units, far more than the wall's 1. The 20 upwards keeps
        // the runner off the floor for 0.2 seconds, enough to go 80 and so to reach the wall at
        // 37.5.
        if (!shifted) body->velocity = {400, 20};
        Run(1);
        EXPECT_NEAR(runner->position().x, 37.5, 0.2);
        EXPECT_NEAR(runner->position().y, 0, 0.1);
    }
}

TEST_F(PhysicsTest, SeamsSnagNeitherARunNorASlideNorAFallAlongAWall) {
    std::string tiles;
    // The floor's tiles cover x from -10 to 390, and the wall's stand on its right end, from y = 0
    // up to 400.
    for (int i = 0; i < 40; ++i) {
        tiles += fmt::format("  Floor{0}: {{from: block, at: [{1}, 0], size: [10, 10]}}\n", i, i * 10 - 10);
        tiles += fmt::format("  Wall{0}: {{from: block, at: [390, {1}], size: [10, 10]}}\n", i, i * 10 + 10);
    }
    BeginWith(tiles);
    RunAt(55);
    Run(4);
    EXPECT_NEAR(runner->position().x, 220, 0.1);

    RunAt(0);
    for (int i = 0; i < 30; ++i, Tick()) body->velocity = {120, 0};
    // The velocity is set afresh before each tick, so drag cuts it just once a step, by 1 + 3.5 *
    // kStep. Half a second at 120 would be 60 without it.
    EXPECT_NEAR(runner->position().x, 220 + 60 / (1 + 3.5 * Time::kStep), 1);

    // Exactly against the wall at 390, so the run that follows presses into its seams during the
    // whole fall.
    runner->SetPosition({387.5, 100, 0});
    body->velocity = {};
    RunAt(55);
    Run(1.05f);  // A free fall of 100 takes a second.
    EXPECT_NEAR(runner->position().y, 0, 0.1);
}

TEST_F(PhysicsTest, AOneWayPlatformIsSolidOnlyFromAboveAndCanBeDroppedThrough) {
    BeginWith(kFloor + "  Ledge: {from: block, at: [-20, 20], size: [40, 2], OneWay: {}}");
    // Each call starts from where the last one left the runner, so the order of the checks
    // matters.
    const auto landsAt = [this](float jump) {
        body->velocity = {0, jump};
        Run(2);
        return runner->position().y;
    };
    EXPECT_NEAR(landsAt(80), 0, 0.1);  // The feet get to 16.
    // 110 * 110 / (2 * 200) = 30.25, which clears the ledge at 20.
    EXPECT_NEAR(landsAt(110), 20, 0.1);
    body->dropThrough = true;
    // In this time the feet fall about 2.25, just more than the ledge's thickness of 2, so it
    // doesn't catch them again once the flag is down.
    Run(0.15f);
    body->dropThrough = false;
    EXPECT_NEAR(landsAt(-45), 0, 0.1);
}

TEST_F(PhysicsTest, ARiderStaysOnAPlatformThatMovesAnyWay) {
    for (const Vec3 velocity : {Vec3(40, 0, 0), Vec3(0, 40, 0), Vec3(-20, -40, 0)}) {
        BeginWith("  Lift: {Probe: {}, children: {Deck: {from: block, at: [-10, 0], size: [20, 2], OneWay: {}}}}");
        Object& lift = At("Lift");
        // As a child of the lift, the runner is carried by its parent's moves, and its own
        // velocity has to stay zero.
        runner->SetParent(&lift);
        lift.Get<Probe>()->onStep = [&] { lift.Move(velocity * Time::kStep); };
        Run(3);
        EXPECT_LT(glm::distance(runner->position(), velocity * 3.f), 0.2f);
        EXPECT_EQ(body->velocity, Vec2());
    }
}

TEST_F(PhysicsTest, ALungeAndABouncingCoinComeToRest) {
    BeginWith(kFloor + R"(
  Coin: {at: [0, 30], layer: Loose, Body: {velocity: [30, 60], angularVelocity: 150}, Collider: {radius: 1, bounce: 0.5}})");
    Tick(2);
    body->velocity = {120, 0};
    Run(10);
    EXPECT_NEAR(runner->position().x, 27, 3);
    // Drag alone would only bring the speed ever closer to zero, but the runner must come to a
    // full stop.
    EXPECT_EQ(body->velocity, Vec2());
    EXPECT_LT(glm::length(At<Body>("Coin").velocity), 0.5f);
    EXPECT_NEAR(At("Coin").position().y, 1, 0.1);
}

TEST_F(PhysicsTest, BothSidesHearOfALeaveHoweverAShapeGoes) {
    const std::function<void(Object&)> kWays[] = {
        [](Object& sensor) {
            sensor.Move({100, 0, 0});
        },
        [](Object& sensor) { sensor.Get<Volume>()->SetEnabled(false); },
        [](Object& sensor) { sensor.SetActive(false); },
        [](Object& sensor) { sensor.parent()->Destroy(); },
    };
    for (const auto& go : kWays) {
        Begin(R"(
children:
  Floor: {layer: Ground, Collider: {size: 10}, Volume: {size: 10}, Probe: {}}
  Stranger: {layer: HeroZone, Volume: {size: 10}}
  Owner: {children: {Sensor: {layer: Feet, Volume: {size: 2}, Probe: {}}}})");
        Probe& floor = At<Probe>("Floor");
        // Held as a Ref because the last way destroys the sensor, and the Ref then tests false
        // below.
        const Ref<Probe> sensor = At<Probe>("Owner/Sensor");
        // Clears what was logged while the scene began, so that only the overlap remains. Three
        // ticks of contact must still give a single enter, and the Stranger's layer none.
        floor.TakeLog();
        Tick(3);
        go(sensor->object());
        Tick();
        EXPECT_THAT(floor.TakeLog(), ElementsAre("enter Sensor", "leave Sensor"));
        EXPECT_TRUE(!sensor || sensor->log.back() == "leave Floor");
    }
}

TEST_F(PhysicsTest, TurnedBoxesAndCirclesOverlapByTheirShapeNotTheirBounds) {
    Begin(R"(
children:
  Beam: {layer: EnemyHitbox, angle: 45, flip: true, Volume: {size: [40, 2]}, Probe: {}}
  Hit: {at: [-10, 10], layer: HeroIntake, Volume: {radius: 1}}
  Missed: {at: [10, 10], layer: HeroIntake, Volume: {size: 2}})");
    The<Probe>().TakeLog();
    Tick();
    EXPECT_THAT(The<Probe>().TakeLog(), ElementsAre("enter Hit"));

    // Grown to 30, it spans -5 to 25 both ways and covers the beam's middle. Hit is still inside
    // and must not be reported again.
    At<Volume>("Missed").size = {30, 30};
    Tick();
    EXPECT_THAT(The<Probe>().TakeLog(), ElementsAre("enter Missed"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestShapeOfItsLayer) {
    BeginWith(kFloor + R"(
  Low: {at: [0, -30], layer: CeilingLaserRaycast, Volume: {size: [100, 2]}}
  High: {at: [30, -10], layer: CeilingLaserRaycast, Volume: {size: [20, 2]}})");
    const auto cast = [this](float x) {
        return game.scene().physics().CastRay({x, 200}, {0, -1}, "CeilingLaserRaycast");
    };
    // Low's top is at -30 + 1 = -29. The floor at 0 lies in the way but is on another layer.
    EXPECT_EQ(cast(0).value().point.y, -29);
    // Both shapes lie below x = 30, and High's top at -9 is the nearer: 200 + 9 = 209.
    EXPECT_EQ(cast(30).value().distance, 209);
    // Low ends at x = 50 and High at 40, so nothing is hit.
    EXPECT_FALSE(cast(60));
}

}  // namespace
}  // namespace ember
