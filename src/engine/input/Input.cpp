/*
 * Turns events fed between ticks into a state that holds still for a whole tick. The setters only
 * queue flips on switches and note positions; `Advance` then applies them. It moves the switches
 * first, because pointer positions and axes are worked out from their new state.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace ember {

// Applies one flip a tick. A press and release fed together leave two flips: this tick reports
// pressed, the next released.
void Switch::Advance() {
    changed_ = flips_ > 0;
    if (!changed_) return;
    held_ = !held_;
    --flips_;
}

bool Input::AnyPad(Pad button, bool (Switch::*state)() const) const {
    return std::ranges::any_of(pads_,
                               [=](const Gamepad& pad) { return (pad.buttons[static_cast<int>(button)].*state)(); });
}

bool Input::AnyPressed() const {
    return std::ranges::any_of(keys_, &Switch::pressed) || std::ranges::any_of(pads_, [](const Gamepad& pad) {
               return std::ranges::any_of(pad.buttons, &Switch::pressed);
           });
}

int Input::TouchCount() const {
    const auto touching = [](const Pointer& finger) { return finger.contact.held(); };
    return static_cast<int>(std::count_if(pointers_.begin() + 1, pointers_.end(), touching));
}

void Input::ReleasePad(int pad) {
    for (Switch& button : pads_.at(pad).buttons) button.Set(false);
    pads_.at(pad).stick = {};
}

void Input::SetMouseButton(int button, bool down) {
    if (button == 0) return SetContact(0, down);
    otherMouseButtons_.Set(down);
}

// Slot 0 is the mouse, so here it means that no slot was found. The first loop runs downward to
// end on the lowest idle slot; the second overrides it with the slot that this finger already
// holds. A new finger with no idle slot is ignored, as is the lift of an unknown one.
void Input::SetFinger(int64_t finger, Vec2 position, bool down) {
    int slot = 0;
    for (int i = kPointers - 1; i > 0; --i) {
        if (down && pointers_[i].contact.idle()) slot = i;
    }
    for (int i = 1; i < kPointers; ++i) {
        if (feeds_[i].down && feeds_[i].finger == finger) slot = i;
    }
    if (slot == 0) return;
    feeds_[slot].finger = finger;
    feeds_[slot].latest = position;
    SetContact(slot, down);
}

void Input::SetContact(int pointer, bool down) {
    PointerFeed& feed = feeds_[pointer];
    // A finger that only moves stops here, so `pressedAt` keeps the place where it landed.
    if (down == feed.down) return;
    feed.down = down;
    (down ? feed.pressedAt : feed.releasedAt) = feed.latest;
    pointers_[pointer].contact.Set(down);
    pointers_[pointer].cancelled = false;
}

void Input::ReleaseAll() {
    for (Switch& key : keys_) key.Set(false);
    for (int pad = 0; pad < kPads; ++pad) ReleasePad(pad);
    otherMouseButtons_.Set(false);
    for (int pointer = 0; pointer < kPointers; ++pointer) {
        if (!feeds_[pointer].down) continue;
        SetContact(pointer, false);
        // Must follow `SetContact`, which clears the flag.
        pointers_[pointer].cancelled = true;
    }
}

void Input::Advance() {
    for (Switch& key : keys_) key.Advance();
    for (Gamepad& pad : pads_) std::ranges::for_each(pad.buttons, &Switch::Advance);
    otherMouseButtons_.Advance();
    for (int i = 0; i < kPointers; ++i) {
        auto& [contact, position, cancelled] = pointers_[i];
        contact.Advance();
        // In the tick of a press or release, the pointer is shown where that happened, even if it
        // has moved since.
        position = contact.pressed()    ? feeds_[i].pressedAt
                   : contact.released() ? feeds_[i].releasedAt
                                        : feeds_[i].latest;
    }
    axes_ = {Axis(0, {Key::Left, Key::A}, {Key::Right, Key::D}, Pad::Left, Pad::Right),
             Axis(1, {Key::Down, Key::S}, {Key::Up, Key::W}, Pad::Down, Pad::Up)};
}

float Input::Axis(int axis, std::array<Key, 2> less, std::array<Key, 2> more, Pad padLess, Pad padMore) const {
    constexpr float kDeadZone = 0.2f;
    constexpr float kFullPush = 0.7f;
    const auto pushed = [this](std::array<Key, 2> keys, Pad button) {
        return key(keys[0]).held() || key(keys[1]).held() || AnyPad(button, &Switch::held);
    };
    // The strongest push counts, so that a worn stick lying on the desk can't weaken the keys.
    float value = static_cast<float>(pushed(more, padMore) - pushed(less, padLess));
    for (const Gamepad& pad : pads_) {
        if (std::abs(pad.stick[axis]) > std::max(kDeadZone, std::abs(value))) value = pad.stick[axis];
    }
    // With no keys held, a stick at 0.15 is ignored, 0.5 stays 0.5 and 0.75 becomes 1.
    return std::abs(value) > kFullPush ? glm::sign(value) : value;
}

}  // namespace ember
