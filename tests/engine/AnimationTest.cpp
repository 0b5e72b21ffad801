/*
 * Drives state machines and clip players described in inline YAML and checks them by object
 * positions, active flags and the numbers that events leave in a Probe. The fixture provides one
 * fighter machine and begins a scene with it before each test. A test then sets parameters, lets
 * time pass with Run, Tick or one long Advance, and reads the outcome. A track on x adds to the
 * resting place: Arm rests at 1, so a track of 10 shows as 11.
 */
#include "engine/Probe.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/animation/ClipPlayer.h"

namespace ember {
namespace {

class AnimationTest : public ProbeTest {
protected:
    AnimationTest() {
        content.Provide("animation/fighter.yaml", R"(
parameters: {Idle: true, Attack: false, Dead: false, Ambush: false, Hop: trigger, Air: 0, Pace: 1}
states:
  Idle: {when: {Idle: true}, length: 1, loop: true}
  Attack:
    when: {Attack: true}
    priority: 1
    length: 1
    speed: Pace
    tracks: {Arm.x: 10, Arm.Probe.value: {0: 0, 1: 100}, Sword.active: {0.2: true}}
    by: Air
    variants: {1: {Arm.x: -10}}
    events: {0: MARK(1), 0.5: [MARK(2), MARK(3)], 1: MARK(4)}
  Hop: {when: {Hop: true}, priority: 1, length: 0.5, events: {0: MARK(5)}, next: Idle}
  Emerge: {when: {Ambush: true}, priority: 2, once: true, length: 0.5}
  Dead: {when: {Dead: true}, priority: 3, length: 0.1, next: Corpse}
  Corpse: {})");
        Begin(R"(
children:
  Fighter:
    Probe: {}
    AnimationMachine: {machine: fighter}
    children: {Arm: {at: [1, 0], Probe: {value: 3}}, Sword: {active: false}})");
        machine = The<AnimationMachine>();
        probe = The<Probe>();
    }

    // Both point into the scene begun by the constructor. A test that begins another scene looks
    // its objects up again, as the first one does with The<Probe>().
    Ref<AnimationMachine> machine;
    Ref<Probe> probe;
};

TEST_F(AnimationTest, EventsFireOncePerPassInOrderHoweverLongTheFrame) {
    machine->SetBool("Attack", true);
    game.Advance(5);
    Tick(10);
    EXPECT_THAT(probe->marks, ElementsAre(1, 2, 3, 4));

    Begin("{Probe: {}, ClipPlayer: {clip: {length: 1, loop: true, events: {0: MARK(1), 1: MARK(2)}}}}");
    // Two and a half passes of a one-second loop: 1 and 2, 1 and 2 again, then the 1 that opens
    // the third pass.
    game.Advance(2.5f);
    EXPECT_THAT(The<Probe>().marks, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(AnimationTest, LeavingAStatePutsFlagsBackAtOnceAndPosesAfterABlend) {
    machine->SetBool("Attack", true);
    // Past the key at 0.2, so the sword is already active.
    Run(0.4f);
    EXPECT_TRUE(At("Fighter/Sword").active());
    EXPECT_EQ(At("Fighter/Arm").position().x, 11);
    machine->SetBool("Attack", false);
    Tick();
    EXPECT_FALSE(At("Fighter/Sword").active());
    // One tick after leaving, the arm is still on its way from 11 to 1, while the sword's flag is
    // back already.
    EXPECT_GT(At("Fighter/Arm").position().x, 2);
    Run(0.2f);
    EXPECT_EQ(At("Fighter/Arm").position().x, 1);
    EXPECT_EQ(At<Probe>("Fighter/Arm").value, 3);
}

TEST_F(AnimationTest, AnEventThatChangesTheStateCutsOffTheRestOfItsClip) {
    // MARK(2) and MARK(3) share the moment 0.5, so raising Dead inside the second mark must stop
    // the third, not just later events.
    probe->onMark = [this] { machine->SetBool("Dead", probe->marks.back() == 2); };
    machine->SetBool("Attack", true);
    game.Advance(5);
    Run(1);
    EXPECT_THAT(probe->marks, ElementsAre(1, 2));
    EXPECT_EQ(machine->state(), "Corpse");
}

TEST_F(AnimationTest, AVariantKeepsTheTimeAndRaisingTheBoolAgainStartsOver) {
    machine->SetFloat("Pace", 2);
    machine->SetBool("Attack", true);
    // At Pace 2 this is 0.6 of clip time, and the next 0.15 brings it to 0.9, short of MARK(4) at
    // 1. A variant that restarted the clip would have left a second 1 in the marks.
    Run(0.3f);
    machine->SetFloat("Air", 1);
    Run(0.15f);
    EXPECT_EQ(At("Fighter/Arm").position().x, -9);
    // Lowered and raised with no tick between, the bool still counts as raised anew, hence the
    // final 1.
    machine->SetBool("Attack", false);
    machine->SetBool("Attack", true);
    Tick();
    EXPECT_THAT(probe->marks, ElementsAre(1, 2, 3, 1));
}

TEST_F(AnimationTest, ParametersWaitWhileDisabledAndTriggersAndOnceStatesAreSpent) {
    machine->SetEnabled(false);
    machine->SetTrigger("Hop");
    machine->SetBool("Undeclared", true);
    Run(1);
    machine->SetEnabled(true);
    Run(0.3f);
    EXPECT_EQ(machine->state(), "Hop");
    // Hop is 0.3 into its 0.5 here. The second trigger gives one more MARK(5), and the exact match
    // shows that neither trigger is used twice.
    machine->SetTrigger("Hop");
    Run(1);
    EXPECT_THAT(probe->marks, ElementsAre(5, 5));
    EXPECT_EQ(machine->state(), "Idle");

    machine->SetBool("Ambush", true);
    Tick();
    EXPECT_EQ(machine->state(), "Emerge");
    Run(1);
    // Ambush is still true, so only the state's `once` keeps Emerge from being entered again.
    EXPECT_EQ(machine->state(), "Idle");
}

TEST_F(AnimationTest, OnlyUnscaledClipsRunDuringAPauseAndAPlainClipCanWaitToBePlayed) {
    // A track path with nothing before the dot moves the player's own object.
    content.Provide("animation/slide.yaml", "{name: Slide, length: 0.5, tracks: {.x: {0: 0, 0.5: 8}}}");
    Begin(R"(
children:
  Menu: {ClipPlayer: {clip: slide, unscaled: true}}
  World: {ClipPlayer: {clip: slide}}
  Door: {ClipPlayer: {clip: slide, unscaled: true, autoplay: false}})");
    game.time.scale = 0;
    Run(1);
    EXPECT_EQ(At("Menu").position().x, 8);
    EXPECT_EQ(At("World").position().x, 0);
    EXPECT_EQ(At("Door").position().x, 0);
    At<ClipPlayer>("Door").Play("Slide");
    Run(1);
    EXPECT_EQ(At("Door").position().x, 8);
}

}  // namespace
}  // namespace ember
