#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace ember {

/// Feeds the keyboard, gamepads, mouse and touch screen to a game's input.
class Controls {
public:
    Controls(Input& input, const Window& window);
    ~Controls();

    void Handle(const SDL_Event& event);

private:
    void MoveMouse(int x, int y);
    void HandlePadButton(const SDL_ControllerButtonEvent& button);
    void ReadStick(SDL_JoystickID id);
    void Plug(int deviceIndex);
    void Unplug(SDL_JoystickID id);
    /// The gamepad's place among those plugged in, or `Input::kPads` if the game doesn't listen to it.
    int SlotOf(SDL_JoystickID id) const;

    Input& input_;
    const Window& window_;
    std::vector<Owned<SDL_GameController>> pads_;
};

}  // namespace ember
