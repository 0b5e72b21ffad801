/*
 * Builds small scenes from inline YAML with Begin, looks objects up by path and advances them with
 * Tick, during which the onStep and onFrame callbacks run. Reading a probe's log with TakeLog also
 * empties it, so a check sees only what was added since the previous one.
 */
#include "engine/Probe.h"

namespace ember {
namespace {

using SceneTest = ProbeTest;

TEST_F(SceneTest, ASpawnedComponentStartsAfterItsCreatorsWritesAndBeforeTheNextCallback) {
    Begin("children: {Creator: {Probe: {spawnable: {Probe: {}}}}, Next: {Probe: {}}}");
    Probe& creator = At<Probe>("Creator");
    Probe* made = nullptr;
    // Spawn creates and enables at once but leaves the start for later, so the 7 written here is
    // what the start logs, still ahead of Next's callback in the same tick.
    creator.onFrame = [&] {
        made = creator.Spawn(creator.spawnable, {}).Get<Probe>();
        EXPECT_THAT(made->TakeLog(), ElementsAre("create", "enable"));
        made->value = 7;
    };
    At<Probe>("Next").onFrame = [&] { EXPECT_THAT(made->TakeLog(), ElementsAre("start 7")); };
    Tick();
    EXPECT_TRUE(made);
}

TEST_F(SceneTest, AnInactiveObjectWakesAtItsFirstActivationAndARemovedComponentNeverStarts) {
    Begin("children: {Late: {active: false, Probe: {}}, Removed: {active: false, Probe: {}}}");
    Probe& late = At<Probe>("Late");
    Tick();
    EXPECT_THAT(late.TakeLog(), IsEmpty());
    // Only the first activation starts the probe. The second adds a bare enable, and switching off
    // logs nothing.
    for (const bool active : {true, false, true}) {
        late.object().SetActive(active);
        Tick();
    }
    EXPECT_THAT(late.TakeLog(), ElementsAre("create", "enable", "start 0", "enable"));

    const Ref<Probe> removed = At<Probe>("Removed");
    removed->object().SetActive(true);
    removed->Remove();
    // The removed component outlives Settle, so it can still be asked whether it started; the tick
    // after that empties the Ref.
    game.scene().Settle();
    EXPECT_FALSE(removed->started());
    Tick();
    EXPECT_FALSE(removed);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheTickTakesTheChildrenAndEmptiesLinks) {
    Begin("children: {Parent: {children: {Child: {Probe: {}}}}, Watcher: {Probe: {link: ../Parent/Child}}}");
    Probe& watcher = At<Probe>("Watcher");
    const Ref<Object> copy = watcher.link;
    // Repeated calls, and one for a child that goes anyway, change nothing. Paths still find both
    // objects until the tick ends.
    At("Parent").Destroy();
    At("Parent").Destroy();
    At("Parent/Child").Destroy();
    watcher.onFrame = [&] { EXPECT_TRUE(watcher.link); };
    Tick();
    EXPECT_FALSE(watcher.link);
    EXPECT_FALSE(copy);
    EXPECT_EQ(game.scene().objectCount(), 2);
}

TEST_F(SceneTest, ACopyLinksToItsOwnPartsAndFindsTheScenesWhereverTheyHaveMoved) {
    content.Provide("templates/pair.yaml", "{Probe: {link: Part}, children: {Part: {Probe: {link: /Rider}}}}");
    Begin("children: {Rider: {}, Cart: {}}");
    Object& rider = At("Rider");
    rider.SetParent(&At("Cart"));
    // The second round shows that Part means the copy's own child, not that of the first copy.
    for (int i = 0; i < 2; ++i) {
        Object& pair = Spawn("pair");
        EXPECT_EQ(pair.Get<Probe>()->link, pair.firstChild());
        EXPECT_EQ(pair.firstChild()->Get<Probe>()->link, &rider);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndChildrenFollowATurnAbout) {
    Begin("children: {Frame: {at: [10, 5], angle: 90, scale: 2}, Thing: {at: [3, 4], children: {Nose: {at: [2, 0]}}}}");
    Object& thing = At("Thing");
    const Object& nose = At("Thing/Nose");
    thing.SetParent(&At("Frame"));
    EXPECT_LT(glm::distance(nose.position(), Vec3(5, 4, 0)), 1e-4f);
    // Nose lay at x = 3 + 2 = 5 and now lies at 3 - 2 = 1. The rotation is a world one: taken
    // within Frame, which stands at 90 degrees, it would put Nose above or below Thing.
    thing.SetRotation(kTurnedAbout);
    EXPECT_LT(glm::distance(nose.position(), Vec3(1, 4, 0)), 1e-4f);
}

TEST_F(SceneTest, LookingFollowsTheEulerConventionAndSurvivesDegenerateDirections) {
    const Vec3 forward{0, 0, 1};
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * forward, Vec3(1, 0, 0)), 1e-5f);
    for (const Vec3 direction : {Vec3(3, 4, 0), Vec3(0, -2, 0), Vec3(-1, 0, 0)}) {
        EXPECT_LT(glm::distance(LookRotation(direction, kNoRotation) * forward, glm::normalize(direction)), 1e-5f);
    }
    // A zero direction can't be normalized, so the fallback rotation comes back unchanged.
    EXPECT_EQ(LookRotation({}, kTurnedAbout), kTurnedAbout);
}

TEST_F(SceneTest, PauseStopsStepsButNotFrames) {
    Begin("Probe: {}");
    int steps = 0, frames = 0;
    float seconds = 0;
    Probe& probe = The<Probe>();
    probe.onStep = [&] { ++steps; };
    probe.onFrame = [&] { ++frames, seconds += probe.dt(); };
    Tick(60);
    game.time.scale = 0;
    Tick(60);
    // The first 60 ticks add up to one second. The paused 60 still run frames, but with a dt of 0.
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(frames, 120);
    EXPECT_NEAR(seconds, 1, 1e-4);
}

TEST_F(SceneTest, AnIndexThatIsNotListedAndABrokenSceneLeaveTheRunningOne) {
    Begin("Probe: {}");
    const Ref<Probe> probe = The<Probe>();
    game.scenes.Load(-1);
    game.scenes.Load(999);
    Tick();
    // The new scene fails before the running one is let go.
    EXPECT_THROW(Begin("Nonsense: {}"), ContentError);
    EXPECT_TRUE(probe);
}

}  // namespace
}  // namespace ember
