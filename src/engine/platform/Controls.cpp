/*
 * Turns SDL's events into calls on one `Input` that the game reads. `Handle` is the way in and
 * picks a method by the kind of event. Positions pass through the window, which maps them to the
 * canvas. Gamepad events name their device by an instance id, which `SlotOf` turns into a place in
 * `pads_`, so the order of that vector decides which player's slot a gamepad feeds.
 */
#include "engine/platform/Controls.h"

#include <algorithm>

namespace ember {
namespace {

/// In the order of `Pad`.
constexpr std::array kPadButtons{SDL_CONTROLLER_BUTTON_A,
                                 SDL_CONTROLLER_BUTTON_B,
                                 SDL_CONTROLLER_BUTTON_X,
                                 SDL_CONTROLLER_BUTTON_Y,
                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_BACK,
                                 SDL_CONTROLLER_BUTTON_START,
                                 SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                 SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                 SDL_CONTROLLER_BUTTON_DPAD_UP,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN};

// Scancodes stand for places on the keyboard, so W, A, S and D lie under the same fingers in any
// layout. Android's back button arrives as `SDL_SCANCODE_AC_BACK` and acts as Escape.
Key ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_L: return Key::L;
        case SDL_SCANCODE_1: return Key::Digit1;
        case SDL_SCANCODE_2: return Key::Digit2;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_S: return Key::S;
        default: return Key::Other;
    }
}

}  // namespace

Controls::Controls(Input& input, const Window& window) : input_(input), window_(window) {
    // Otherwise SDL makes up mouse events for a finger and finger events for the mouse, and one
    // touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();                         // Or an input method may swallow the letter keys.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // If this fails, the game goes on without gamepads.
}

Controls::~Controls() {
    // Gamepads must be closed while their subsystem still runs; left to the member's own
    // destruction, that would come after the line below.
    pads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Controls::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return input_.SetKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MoveMouse(event.button.x, event.button.y);
            // SDL counts buttons from 1, so left, middle and right become 0, 1 and 2.
            return input_.SetMouseButton(event.button.button - SDL_BUTTON_LEFT, event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives fingers as fractions of the window already, so they skip the division that
            // the mouse needs.
            return input_.SetFinger(event.tfinger.fingerId, window_.ToCanvas({event.tfinger.x, event.tfinger.y}),
                                    event.type != SDL_FINGERUP);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return ReadStick(event.caxis.which);
        // Here `which` is a device index, but on removal it is an instance id; the two aren't
        // interchangeable.
        case SDL_CONTROLLERDEVICEADDED: return Plug(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus are not reported here, and would stay
            // held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
    }
}

void Controls::MoveMouse(int x, int y) { input_.MoveMouse(window_.ToCanvas(Vec2(x, y) / window_.size())); }

void Controls::HandlePadButton(const SDL_ControllerButtonEvent& button) {
    const int slot = SlotOf(button.which);
    const auto known = std::ranges::find(kPadButtons, button.button);
    // Drops buttons outside the table, and gamepads beyond the last slot.
    if (slot == Input::kPads || known == kPadButtons.end()) return;
    input_.SetPadButton(slot, static_cast<Pad>(known - kPadButtons.begin()), button.state == SDL_PRESSED);
}

void Controls::ReadStick(SDL_JoystickID id) {
    const int slot = SlotOf(id);
    if (slot == Input::kPads) return;
    // An event carries one axis only, so both are read anew. SDL's y grows downwards, hence the
    // minus.
    const Vec2 push(SDL_GameControllerGetAxis(pads_[slot].get(), SDL_CONTROLLER_AXIS_LEFTX),
                    -SDL_GameControllerGetAxis(pads_[slot].get(), SDL_CONTROLLER_AXIS_LEFTY));
    // The range is lopsided: 32767 gives 1, but -32768 gives slightly less than -1.
    input_.SetPadStick(slot, push / float{SDL_JOYSTICK_AXIS_MAX});
}

void Controls::Plug(int deviceIndex) {
    // A gamepad that is already open must not take a second slot.
    if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.emplace_back(pad, SDL_GameControllerClose);
}

// The later gamepads move up, so that whichever is left is the first.
void Controls::Unplug(SDL_JoystickID id) {
    // Releases every slot from this one on, before the vector shrinks: with three gamepads, losing
    // the second moves the third into slot 1, and what it held in slot 2 would never be let go.
    for (int slot = SlotOf(id); slot < Input::kPads; ++slot) input_.ReleasePad(slot);
    std::erase_if(pads_, [gone = SDL_GameControllerFromInstanceID(id)](const auto& pad) { return pad.get() == gone; });
}

// An id that isn't open yields null, which matches nothing in `pads_`; places past the last slot
// are cut down to `kPads` too.
int Controls::SlotOf(SDL_JoystickID id) const {
    const auto found = std::ranges::find(pads_, SDL_GameControllerFromInstanceID(id), &Owned<SDL_GameController>::get);
    return found == pads_.end() ? Input::kPads : std::min(static_cast<int>(found - pads_.begin()), Input::kPads);
}

}  // namespace ember
