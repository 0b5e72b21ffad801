#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace ember {

/// Keys by their place on the keyboard. Every key that the game has no use for is `Other`.
enum class Key { Space, LeftShift, K, L, Digit1, Digit2, Escape, Enter, Left, Right, Up, Down, A, D, W, S, Other };
/// `A` to `RightStick` are buttons 0 to 9.
enum class Pad { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick, Left, Right, Up, Down };

/// A key, a button or a finger. It changes at most once a tick, so a press shorter than a tick is not lost.
class Switch {
public:
    bool held() const { return held_; }
    bool pressed() const { return changed_ && held_; }
    bool released() const { return changed_ && !held_; }
    /// Up, with nothing left to report.
    bool idle() const { return !held_ && !changed_ && flips_ == 0; }

    void Set(bool down) { flips_ += down != (held_ != (flips_ % 2 == 1)); }
    void Advance();

private:
    bool held_ = false;
    bool changed_ = false;
    int flips_ = 0;
};

/// The mouse or one finger. Positions are on the screen canvas: 1920 by 1080, from its centre, with y up.
struct Pointer {
    Switch contact;
    Vec2 position{};
    /// Its release is the system taking it away, not the player letting go.
    bool cancelled = false;
};

/// What the player holds and has just pressed. The platform or a test feeds it between ticks.
class Input {
public:
    static constexpr int kPads = 4;
    /// The mouse, then the fingers.
    static constexpr int kPointers = 11;

    const Switch& key(Key key) const { return keys_[static_cast<int>(key)]; }
    /// A button of the first gamepad.
    const Switch& firstPad(Pad button) const { return pads_[0].buttons[static_cast<int>(button)]; }
    /// Whether a switch of that button, on any gamepad, is in a state: `AnyPad(Pad::A, &Switch::pressed)`.
    bool AnyPad(Pad button, bool (Switch::*state)() const) const;
    /// Enter or button 0, and Escape or button 1.
    bool Submit(bool (Switch::*state)() const) const { return (key(Key::Enter).*state)() || AnyPad(Pad::A, state); }
    bool Cancel(bool (Switch::*state)() const) const { return (key(Key::Escape).*state)() || AnyPad(Pad::B, state); }
    /// Whether any key or gamepad button went down in this tick.
    bool AnyPressed() const;
    /// "Horizontal" and "Vertical", from -1 to 1: arrows, WASD, D-pads and sticks.
    Vec2 axes() const { return axes_; }

    const std::array<Pointer, kPointers>& pointers() const { return pointers_; }
    /// Whether any mouse button went down in this tick.
    bool MousePressed() const { return pointers_[0].contact.pressed() || otherMouseButtons_.pressed(); }
    int TouchCount() const;

    void SetKey(Key key, bool down) { keys_[static_cast<int>(key)].Set(down); }
    void SetPadButton(int pad, Pad button, bool down) { pads_.at(pad).buttons[static_cast<int>(button)].Set(down); }
    /// The left stick, with y up.
    void SetPadStick(int pad, Vec2 stick) { pads_.at(pad).stick = stick; }
    /// Lets go of all that an unplugged gamepad held.
    void ReleasePad(int pad);
    void MoveMouse(Vec2 position) { feeds_[0].latest = position; }
    /// Button 0 works the widgets.
    void SetMouseButton(int button, bool down);
    /// A finger lands, moves or lifts.
    void SetFinger(int64_t finger, Vec2 position, bool down);
    /// Cancels every pointer and lets go of everything, as when the window loses the focus.
    void ReleaseAll();

    /// Makes what was fed since the last tick current.
    void Advance();

private:
    struct Gamepad {
        std::array<Switch, static_cast<int>(Pad::Down) + 1> buttons;
        Vec2 stick{};
    };
    struct PointerFeed {
        int64_t finger = 0;
        bool down = false;
        Vec2 latest{}, pressedAt{}, releasedAt{};
    };

    void SetContact(int pointer, bool down);
    float Axis(int axis, std::array<Key, 2> less, std::array<Key, 2> more, Pad padLess, Pad padMore) const;

    std::array<Switch, static_cast<int>(Key::Other) + 1> keys_;
    std::array<Gamepad, kPads> pads_;
    std::array<Pointer, kPointers> pointers_;
    std::array<PointerFeed, kPointers> feeds_;
    Switch otherMouseButtons_;
    Vec2 axes_{};
};

}  // namespace ember
