/*
 * Sets each trap of the level kit against a hero who blunders into it and one who avoids it, then
 * checks finer points of single traps. The table kTraps holds a placement and two behaviours for
 * each trap, and the parameterised test plays both. The small functions before the table are the
 * building blocks of those behaviours: some act on a stage directly, others return a function that
 * remembers its numbers. The tests on Trapped each build their own level and read the traps' state
 * directly.
 */
#include "enemies/common/EnemyHitbox.h"
#include "enemies/common/EnemyStats.h"
#include "level/BigBoulder.h"
#include "level/CeilingLaser.h"
#include "level/LevelStage.h"
#include "level/MissileSpawn.h"
#include "level/SoundCues.h"
#include "level/StoneBoulder.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

/// A trap, and two ways of meeting it.
struct Trap {
    const char* name;
    const char* placed;
    // The first must get the hero hurt and the second must not.
    std::function<void(LevelStage&)> careless, careful;
};

void Wait(LevelStage& stage) { stage.Run(4); }
void RunOn(LevelStage& stage) { stage.RunTo(250); }
auto WaitAt(float x) {
    // The position is captured by value, because the function is kept in kTraps long after this
    // call has returned.
    return [x](LevelStage& stage) {
        stage.RunTo(x);
        stage.Run(3);
    };
}
/// Jumps over the first shot that comes.
void Leap(LevelStage& stage) {
    // The difference is signed, so a shot that has already passed to the left counts as near too.
    // The hero stands at 320 and the shooters at 400, so shots come from the right.
    const auto near = [&](const Component* shot) { return shot->position().x - stage.feet().x < 30; };
    ASSERT_TRUE(stage.RunUntil([&] { return std::ranges::any_of(stage.All<EnemyHitbox>(), near); }));
    stage.Tap(Key::Space, 20);
    stage.Run(1);
}
/// Leaves the spot shortly before the attack lands there.
auto FleeAfter(float seconds) {
    return [seconds](LevelStage& stage) {
        stage.Run(seconds);
        stage.RunTo(stage.feet().x + 25);
        stage.Run(1);
    };
}
/// The hero's run-in must not set a trap off, so the test goes to it.
auto From(float x, std::function<void(LevelStage&)> then) {
    // Both the position and the behaviour are copied, since the result outlives the arguments.
    return [=](LevelStage& stage) {
        stage.Place({x, 0});
        then(stage);
    };
}

// The distances decide the outcome. The boulder's `to` is counted from where it starts, so it
// rolls from 30 to 210: waiting at 100 is in its path, waiting at 250 is beyond it. The vent at
// 400 throws to the left, which hits at 370 and falls short of 350.
const Trap kTraps[] = {
    {"Pit", "{from: level/pit, at: [40, 0], width: 30}", WaitAt(45),
     [](LevelStage& stage) {
         stage.RunTo(25);
         // The key stays down for the whole run, as nothing here releases it.
         stage.game.input.SetKey(Key::Space, true);
         RunOn(stage);
     }},
    {"Spike", "{from: level/spike, at: [100, 48]}", RunOn,
     [](LevelStage& stage) {
         WaitAt(84)(stage);
         RunOn(stage);
     }},
    {"Boulder", "{from: level/boulder, at: [30, 0], to: [180, 0]}", WaitAt(100), WaitAt(250)},
    {"Cannon", "{from: level/cannon, at: [400, 0], flip: true}", From(320, Wait), From(320, Leap)},
    {"DartIdol", "{from: level/dart_idol, at: [400, 0], flip: true}", From(320, Wait), From(320, Leap)},
    {"Vent", "{from: level/vent, at: [400, 0], spread: [-20, -19]}", From(370, Wait), From(350, Wait)},
    {"Watcher", "{from: level/watcher, at: [400, 48]}", From(380, Wait), From(380, FleeAfter(1.1f))},
    {"Laser", "{from: level/laser, at: [300, 0], width: 200}", From(380, Wait), From(380, FleeAfter(1.3f))},
    {"Stones", "{from: level/stones, at: [400, 75]}", From(362, Wait), From(395, Wait)},
};

class Traps : public testing::TestWithParam<Trap> {};

TEST_P(Traps, HurtButCanBeAvoided) {
    for (const bool careful : {false, true}) {
        // Each behaviour gets a new stage, so that a wound from the careless pass can't show up in
        // the careful one.
        LevelStage stage;
        stage.Play(std::string("Trap: ") + GetParam().placed);
        (careful ? GetParam().careful : GetParam().careless)(stage);
        // The careless pass shows that the trap works at all. Without it, a trap that does nothing
        // would pass.
        EXPECT_EQ(stage.Hurt(), !careful);
    }
}

// Test names must be unique and made of letters, digits and underscores, so each trap's name has
// to be too.
INSTANTIATE_TEST_SUITE_P(Kit, Traps, testing::ValuesIn(kTraps), [](const auto& trap) { return trap.param.name; });

using Trapped = LevelTest;

TEST_F(Trapped, APitEndsTheGameAndKillsEnemiesToo) {
    Play("Pit: {from: level/pit, at: [40, 0], width: 60}\nGuard: {from: zones/skeleton, at: [80, 20]}");
    // The enemy is asked for only once the list has one in it.
    ASSERT_TRUE(RunUntil([&] { return !All<EnemyStats>().empty() && The<EnemyStats>().health <= 0; }));
    Place({50, 30});
    EXPECT_TRUE(RunUntil([&] { return At("Canvas/GameOver").active(); }));
}

TEST_F(Trapped, TheBoulderFollowsItsMarksAndStopsHarmless) {
    Play(
        "It: {from: level/boulder, at: [30, 40], to: [200, -40]}\nStep: {from: level/boulder_step, at: [100, 40], "
        "drop: 40}");
    // The hero comes close to set the boulder off, and is then moved out beyond its end.
    Place({92, 40});
    Tick(2);
    Place({300, 0});
    const BigBoulder& boulder = The<BigBoulder>();
    ASSERT_TRUE(RunUntil([&] { return !boulder.Move; }));
    // The end is the start plus `to`: 30 + 200 = 230 across, and 40 - 40 = 0 up.
    EXPECT_NEAR(boulder.position().x, 230, 1);
    EXPECT_NEAR(boulder.position().y, 0, 1);
    Place(boulder.position());
    Run(1);
    EXPECT_FALSE(Hurt());
}

TEST_F(Trapped, EasySlowsTheBoulderAndStretchesOnlyTheHeadStartOfStones) {
    // The difficulty is stored before the level is played, so that the traps find it when they are
    // set up.
    game.store.SetInteger(keys::kDifficulty, 1);
    Play(
        "Boulder: {from: level/boulder, at: [30, 0], to: [200, 0], speed: 30}\n"
        "Stones: {from: level/stones, at: [400, 75], period: 2}");
    EXPECT_EQ(The<BigBoulder>().Speed, 27.5f);
    EXPECT_EQ(The<StoneBoulderSpawn>().Timer, 1.2f);
    EXPECT_EQ(The<StoneBoulderSpawn>().SpawnTime, 2);
}

TEST_F(Trapped, OnlyAnAngularVentMirrorsItsThrow) {
    Play("Vent: {from: level/vent, at: [100, 0], spread: [10, 20], delay: 99}");
    MissileSpawn& vent = The<MissileSpawn>();
    vent.rotateRight = false;
    for (const bool angular : {false, true}) {
        vent.AngularVolcano = angular;
        // The fixed numbers are the sideways and upward speed of the throw, so only the sign of 15
        // can differ between the passes.
        game.random.Fix({15, 90});
        vent.SpawnVolcanoMissile();
        EXPECT_EQ(All<EnemyHitbox>().back()->Get<Body>()->velocity, Vec2(angular ? -15 : 15, 90));
    }
}

TEST_F(Trapped, ALaserTakesTheHigherFloorAndIgnoresRaysThatMiss) {
    Play(
        "Trap: {from: level/laser, at: [100, 0], width: 300, children: {Floor: {Volume: {size: [100, 2], offset: [150, "
        "-1]}}}}\n"
        "Step: {from: level/laser_floor, at: [260, 15], width: 10}");
    const CeilingLaser& trap = The<CeilingLaser>();
    Place({150, 0});
    Tick(5);
    EXPECT_FALSE(trap.las);
    // At 255 the step, 15 high, wins over the floor below it. At 350 the ray finds no floor, so
    // the mark stays where the last visit left it.
    const std::pair<float, Vec2> kVisits[] = {{195, {195, 0}}, {255, {255, 15}}, {350, {255, 15}}};
    for (const auto& [x, mark] : kVisits) {
        Place({x, 0});
        Tick(2);
        ASSERT_TRUE(trap.las);
        EXPECT_LT(glm::distance(Vec2(trap.las->position()), mark), 0.01f) << x;
    }
}

TEST_F(Trapped, WindPushesAndKeepsUpItsFrostbite) {
    Play("Wind: {from: level/wind, at: [300, 30], size: [300, 60], flip: true, speed: 20, freezing: true}");
    Place({400, 0});
    Run(5);
    // Five seconds at a speed of 20 carry the hero 100 to the left, from 400 to 300.
    EXPECT_NEAR(feet().x, 300, 1);
    EXPECT_TRUE(stats().frostbite);
    Place({0, 0});
    Run(5);
    EXPECT_NEAR(feet().x, 0, 1);
    EXPECT_FALSE(stats().frostbite);
    EXPECT_TRUE(All<CycleSound>().empty()) << "its howl is heard only inside";
}

}  // namespace
}  // namespace ember
