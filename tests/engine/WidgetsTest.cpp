/*
 * Drives buttons and a slider with fingers, keys and pad on two fixed layouts. An event calls Say
 * on the Log object, the game passes that call's label to the observer, and the fixture collects
 * the bracketed parts in order. Said hands them over and clears them, so each expected string
 * covers just the input since the last reading. The numbers in the tests follow from the positions
 * and sizes in the layouts.
 */
#include "Stage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"

namespace ember {
namespace {

// Only a target for the events to name. Say does nothing, since the observer hears of the call
// itself.
struct Speaker final : Component {
    static void Describe(Description& type) { type.Operation("Say", &Speaker::Say); }
    void Say(Name) {}
};

// Left covers x from -250 to -150 and Right from -50 to 50, which leaves a gap between them. Cover
// comes after Right at the same spot and so lies on top once active. Lever is no child of the
// Canvas: it stands in the world where the camera looks, and so appears behind Right.
constexpr const char* kControls = R"(
children:
  Log: {Speaker: {}}
  Camera: {at: [500, 0], Camera: {}}
  Screen:
    Canvas: {}
    children:
      Left: {at: [-200, 0], Button: {size: 100, onDown: /Log/Say(left), onUp: /Log/Say(-left)}}
      Right: {Button: {size: 100, onDown: /Log/Say(right), onUp: /Log/Say(-right), onClick: /Log/Say(click)}}
      Copy: {at: [200, 0], Button: {size: 100, onDown: /Log/Say(grab), onDrag: /Log/Say(drag)}}
      Cover: {active: false, Button: {size: 50, interactable: false}}
  Lever: {at: [500, 0], Button: {size: [10, 60], navigable: false, onClick: /Log/Say(lever)}}
)";

// A, Locked, B and Volume form a column 100 apart. Side stands to the right of A and 10 lower, so
// it counts as beside A and not above it.
constexpr const char* kMenu = R"(
children:
  Log: {Speaker: {}}
  Screen:
    Canvas: {}
    children:
      A: {at: [0, 200], Button: {size: [300, 80], onClick: /Log/Say(a), onCancel: /Log/Say(back)}}
      Side: {at: [320, 190], Button: {size: [300, 80]}}
      Locked: {at: [0, 100], Button: {size: [300, 80], interactable: false}}
      B: {Button: {size: [300, 80], onSelect: /Log/Say(b)}}
      Volume:
        at: [0, -100]
        Slider: {size: [400, 40], minValue: -8, maxValue: 0, fill: Fill, handle: Knob, onChange: /Log/Say(change)}
        children: {Fill: {Image: {image: ui/slider_fill}}, Knob: {}}
      Dialog:
        active: false
        Button: {modal: true}
        children:
          No: {at: [-200, -300], Button: {size: 80, onCancel: /Log/Say(no)}}
          Yes: {at: [200, -300], Button: {size: 80}}
)";

class WidgetsTest : public testing::Test, public Stage, Observer {
protected:
    // Speaker must be registered before a layout that uses it is loaded.
    WidgetsTest() : Stage({}, [](Registry& types) { types.Add<Speaker>("Speaker"); }) { game.observer = this; }

    /// What has been said since the last time of asking.
    std::string Said() { return std::exchange(said_, {}); }
    // Moves, presses or lifts one finger, runs a single tick and returns what was said, including
    // anything not yet collected.
    std::string Finger(int finger, Vec2 position, bool down = true) {
        game.input.SetFinger(finger, position, down);
        Tick();
        return Said();
    }
    void Select(std::string_view path) { game.scene().widgets().Select(&At(path)); }
    std::string_view Selected() const { return game.scene().widgets().selected()->name(); }
    // Holds the key for the given number of ticks, long enough for it to repeat if that number is
    // large. Something must be selected afterwards, as the name is read without a check.
    std::string_view Push(Key key, int ticks = 1) {
        Tap(key, ticks);
        return Selected();
    }

private:
    void OnStart(std::string_view) override {}
    // Keeps the label from its bracket on, such as "(left)". A label without a bracket would make
    // substr throw.
    void OnCall(std::string_view label) override { said_ += label.substr(label.find('(')); }

    std::string said_;
};

TEST_F(WidgetsTest, EachFingerHoldsItsOwnButton) {
    Begin(kControls);
    EXPECT_EQ(Finger(1, {-200, 0}), "(left)");
    EXPECT_EQ(Finger(2, {0, 0}), "(right)");
    // Finger 3 lands on a button already held, so there is no second down. Left then stays held
    // until the last of its two fingers lifts.
    EXPECT_EQ(Finger(3, {-190, 0}), "");
    EXPECT_EQ(Finger(2, {0, 0}, false), "(-right)(click)");
    EXPECT_EQ(Finger(1, {-200, 0}, false), "");
    EXPECT_TRUE(At<Widget>("Screen/Left").held());
    EXPECT_EQ(Finger(3, {-190, 0}, false), "(-left)");
    EXPECT_FALSE(At<Widget>("Screen/Left").held());
}

TEST_F(WidgetsTest, AThumbRollsBetweenControlsButNotOffADraggedButton) {
    Begin(kControls);
    Finger(1, {-200, 0});
    // At -100 the thumb is in the gap, and Left stays held until another control is reached.
    EXPECT_EQ(Finger(1, {-100, 0}), "");
    EXPECT_EQ(Finger(1, {0, 0}), "(-left)(right)");
    // There is no click, because the press didn't begin on Right.
    EXPECT_EQ(Finger(1, {0, 0}, false), "(-right)");
    EXPECT_EQ(Finger(1, {200, 0}), "(grab)");
    // Copy has an onDrag, so it keeps the finger even over Right.
    EXPECT_EQ(Finger(1, {0, 0}), "(drag)");
}

TEST_F(WidgetsTest, APressThatIsCutShortGetsItsUpAndNoClick) {
    // In turn: the button's parent goes inactive, the button is disabled, another widget becomes
    // modal, all input is released, and the finger lifts away from the button.
    const std::function<void()> interruptions[] = {
        [&] { At("Screen").SetActive(false); },
        [&] { At<Widget>("Screen/Right").interactable = false; },
        [&] { At<Widget>("Screen/Copy").modal = true; },
        [&] { game.input.ReleaseAll(); },
        [&] {
            game.input.SetFinger(1, {0, 500}, false);
        },
    };
    for (const auto& interrupt : interruptions) {
        // Loaded afresh, since an interruption changes the scene for the next round.
        Begin(kControls);
        EXPECT_EQ(Finger(1, {0, 0}), "(right)");
        interrupt();
        Tick();
        EXPECT_EQ(Said(), "(-right)");
        EXPECT_EQ(Finger(1, {0, 0}, false), "");
    }
}

TEST_F(WidgetsTest, TheTopmostIsTouchedAndTheWorldLiesUnderTheCanvas) {
    Begin(kControls);
    // The comma drops what the press said, so only the words of the release are compared.
    const auto tap = [&](Vec2 position) { return Finger(1, position), Finger(1, position, false); };
    // Lever reaches 30 world units up, which falls between 350 and 370 on the canvas.
    EXPECT_EQ(tap({0, 350}), "(lever)");
    EXPECT_EQ(tap({0, 370}), "");
    EXPECT_EQ(tap({0, 0}), "(-right)(click)");
    // Switching Right off and on again doesn't lift it above Cover, and Cover blocks the touch
    // although it can't be pressed itself.
    At("Screen/Right").SetActive(false);
    At("Screen/Cover").SetActive(true);
    At("Screen/Right").SetActive(true);
    EXPECT_EQ(tap({0, 0}), "");
}

TEST_F(WidgetsTest, TheSelectionMovesInLineAndRepeatsWhilePaused) {
    Begin(kMenu);
    game.time.scale = 0;
    Select("Screen/A");
    EXPECT_EQ(Push(Key::Up), "A");
    EXPECT_EQ(Push(Key::Right), "Side");
    EXPECT_EQ(Push(Key::Left), "A");
    // Locked is passed over. 15 ticks are too short for a repeat, while the 30 below give exactly
    // one, from B on to Volume.
    EXPECT_EQ(Push(Key::Down, 15), "B");
    EXPECT_EQ(Said(), "(b)");
    EXPECT_EQ(Push(Key::Up), "A");
    EXPECT_EQ(Push(Key::Down, 30), "Volume");
}

TEST_F(WidgetsTest, AWidgetThatCannotBePressedCanStillBeLeft) {
    Begin(kMenu);
    Select("Screen/A");
    At<Widget>("Screen/A").interactable = false;
    Tap(Key::Enter);
    At<Widget>("Screen/A").interactable = true;
    At("Screen/A").SetActive(false);
    Tap(Key::Enter);
    EXPECT_EQ(Said(), "");
    // With A active, Up had nowhere to go. An inactive selection can be left even without a
    // neighbour in that direction.
    EXPECT_EQ(Push(Key::Up), "Side");
}

TEST_F(WidgetsTest, AModalTakesAllInput) {
    Begin(kMenu);
    Select("Screen/A");
    At("Screen/Dialog").SetActive(true);
    // A is still selected but outside the modal, so neither Enter nor a touch reaches it, while
    // Escape finds the onCancel of No.
    Tap(Key::Enter);
    Tap(At("Screen/A"));
    Tap(Key::Escape);
    EXPECT_EQ(Said(), "(no)");
    // The first arrow only brings the selection into the dialog, so it takes a second Right to get
    // to Yes.
    EXPECT_EQ(Push(Key::Right), "No");
    EXPECT_EQ(Push(Key::Up), "No");
    EXPECT_EQ(Push(Key::Right), "Yes");

    At("Screen/Dialog").SetActive(false);
    EXPECT_EQ(Push(Key::Down), "A");
    Tap(Pad::A);
    Tap(Pad::B);
    EXPECT_EQ(Said(), "(a)(back)");
}

TEST_F(WidgetsTest, AWorldButtonKeepsTheSelectionUntilAModalOpens) {
    Begin(kControls);
    // Lever isn't navigable, so it's selected by code, and arrows don't lead from it to the canvas
    // buttons.
    Select("Lever");
    EXPECT_EQ(Push(Key::Left), "Lever");
    Tap(Key::Enter);
    EXPECT_EQ(Said(), "(lever)");
    At<Widget>("Screen/Right").modal = true;
    EXPECT_EQ(Push(Key::Left), "Right");
}

TEST_F(WidgetsTest, ASliderFollowsThePlayerAndShowsWhatCodeSets) {
    Begin(kMenu);
    Slider& slider = The<Slider>();
    Select("Screen/Volume");
    // The value starts at its maximum of 0, so Right changes nothing and the single change comes
    // from Left.
    EXPECT_EQ(Push(Key::Right), "Volume");
    EXPECT_EQ(Push(Key::Left), "Volume");
    EXPECT_EQ(Said(), "(change)");
    EXPECT_EQ(slider.value, -1);
    // The slider spans -200 to 200, so -90 is 110 / 400 = 0.275 of the way: -8 + 0.275 * 8 = -5.8,
    // rounded to -6. That is a quarter of the range, which puts the handle at -200 + 100 = -100.
    EXPECT_EQ(Finger(1, {-90, -100}), "(change)");
    EXPECT_EQ(slider.value, -6);
    EXPECT_EQ(slider.fill->fillAmount, 0.25f);
    EXPECT_EQ(slider.handle->position().x, -100);
    // The finger is followed beyond the slider, and the value stops at the minimum.
    Finger(1, {-900, 400}, false);
    EXPECT_EQ(slider.value, -8);

    // A value set by code is neither clamped nor announced; only the fill stops at 1.
    slider.value = 5;
    Tick();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(slider.value, 5);
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

}  // namespace
}  // namespace ember
