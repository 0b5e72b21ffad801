/*
 * Passes SDL events through Controls into the game's input and checks what the game then sees of
 * gamepads, mouse and fingers. Gamepads are SDL's virtual joysticks and go through the real event
 * queue, while touches and mouse moves are handed to Controls directly. Either way, a test reads
 * the input only after Advance. On the canvas, (0, 0) is the middle, y points up and the corners
 * lie at 960 and 540.
 */
#include "Stage.h"
#include "engine/platform/Controls.h"

namespace ember {
namespace {

class ControlsTest : public testing::Test, public Stage {
protected:
    // SDL drops joystick presses while none of the program's windows has the keyboard focus, and
    // an offscreen window can't count on having it.
    ControlsTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) controls.Handle(event);
        game.input.Advance();
    }
    // The pump must come before the lookup: SDL_JoystickFromInstanceID finds only joysticks that
    // are open, and it is Controls that opens one on hearing that it was added.
    SDL_Joystick* Plug() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        Pump();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
    void Touch(Uint32 type, SDL_FingerID finger, Vec2 at) {
        controls.Handle({.tfinger = {.type = type, .fingerId = finger, .x = at.x, .y = at.y}});
        game.input.Advance();
    }

    Window window{game, Window::Kind::Offscreen};
    Controls controls{game.input, window};
};

TEST_F(ControlsTest, AnUnpluggedGamepadLetsGoAndTheNextTakesItsPlace) {
    // A real gamepad would take up a device index and could be the first pad, but the test
    // detaches index 0 as its own.
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad is plugged in";
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(game.input.firstPad(Pad::X).held());
    // SDL's stick axes grow downwards, so the least value means fully up, which the game sees as y
    // = 1.
    EXPECT_EQ(game.input.axes(), Vec2(0, 1));

    SDL_JoystickDetachVirtual(0);
    Pump();
    EXPECT_FALSE(game.input.firstPad(Pad::X).held());
    EXPECT_EQ(game.input.axes(), Vec2(0));

    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(game.input.firstPad(Pad::A).pressed());
}

/// At 1440 by 900, a centred view would be 45 pixels down, off the driver's blocks of 4.
TEST_F(ControlsTest, TheViewIsDrawnOnTheDriversBlocksAndTheMouseFindsItThere) {
    SDL_Window* shown = SDL_GL_GetCurrentWindow();  // The window keeps its own to itself, but its context is current.
    ASSERT_TRUE(shown);
    // The canvas is 16 by 9, so a view 1440 wide is 810 high and leaves 90 pixels over.
    SDL_SetWindowSize(shown, 1440, 900);
    Begin("children: {Camera: {Camera: {height: 720}}}");
    window.Draw();
    SDL_Rect view;
    SDL_RenderGetViewport(SDL_GetRenderer(shown), &view);
    EXPECT_EQ(view.x % 4, 0);
    EXPECT_EQ(view.y % 4, 0);
    for (const auto& [at, onCanvas] : {std::pair{Pixels{view.x, view.y}, Vec2(-960, 540)},
                                       {Pixels{view.x + view.w, view.y + view.h}, Vec2(960, -540)}}) {
        controls.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y}});
        game.input.Advance();
        EXPECT_NEAR(game.input.pointers()[0].position.x, onCanvas.x, 0.01f);
        EXPECT_NEAR(game.input.pointers()[0].position.y, onCanvas.y, 0.01f);
    }
}

TEST_F(ControlsTest, FingersLandOnTheCanvasAndAreLetGoWithTheFocus) {
    Touch(SDL_FINGERDOWN, 7, {0.25f, 0.75f});
    Touch(SDL_FINGERDOWN, 8, {1, 0});
    // SDL gives touches as fractions of the window with y down: (0.25 - 0.5) * 1920 = -480 and
    // (0.5 - 0.75) * 1080 = -270. Fingers start at index 1, after the mouse.
    EXPECT_EQ(game.input.pointers()[1].position, Vec2(-480, -270));
    EXPECT_EQ(game.input.pointers()[2].position, Vec2(960, 540));
    Touch(SDL_FINGERUP, 7, {});
    EXPECT_FALSE(game.input.pointers()[1].contact.held());
    EXPECT_TRUE(game.input.pointers()[2].contact.held());

    // Finger 8 gets no SDL_FINGERUP, so losing the focus is all that can release it.
    controls.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    game.input.Advance();
    EXPECT_FALSE(game.input.pointers()[2].contact.held());
}

}  // namespace
}  // namespace ember
