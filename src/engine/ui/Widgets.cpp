/*
 * Keeps a scene's enabled widgets sorted from bottom to top and spreads each tick's input over
 * them. Advance is the way in: pointers first, then navigation, then Submit or Cancel. The sorted
 * list decides what a modal widget covers, and Deliver runs the resulting calls.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/ui/Slider.h"

namespace ember {
namespace {

int Depth(const Object* object) { return object ? 1 + Depth(object->parent()) : 0; }

/// Whether a walk of the tree, parents first, meets `one` before `other`.
bool Precedes(const Object* one, const Object* other) {
    // At most one of the two loops runs; it lifts the deeper object to the other's level.
    const int deeper = Depth(other) - Depth(one);
    for (int i = 0; i < deeper; ++i) other = other->parent();
    for (int i = 0; i > deeper; --i) one = one->parent();
    // They meet here if one is an ancestor of the other or both are the same; an object never
    // precedes itself, as sorting requires.
    if (one == other) return deeper > 0;
    while (one->parent() != other->parent()) {
        one = one->parent();
        other = other->parent();
    }
    while (one && one != other) one = one->nextSibling();
    return one != nullptr;
}

}  // namespace

Widgets::Widgets(Scene& scene) : scene_(scene) {
    constexpr size_t kRoom = 256;  // So that opening a panel never has to grow it.
    showing_.reserve(kRoom);
}

void Widgets::Advance() {
    const Input& input = scene_.game().input;
    for (int i = 0; i < Input::kPointers; ++i) Follow(input.pointers()[i], grips_[i]);
    Navigate(input.axes());
    // Submit comes after Navigate, so it presses what this tick's push has selected, and it wins
    // over a Cancel in the same tick.
    if (input.Submit(&Switch::pressed)) {
        Submit();
    } else if (input.Cancel(&Switch::pressed)) {
        Cancel();
    }
}

void Widgets::Add(Widget& widget) {
    const auto below = [](const Widget* one, const Widget* other) {
        // World widgets sort below canvas ones; within a group the tree order decides.
        return one->onCanvas_ != other->onCanvas_ ? other->onCanvas_ : Precedes(&one->object(), &other->object());
    };
    showing_.insert(std::ranges::upper_bound(showing_, &widget, below), &widget);
}

std::span<Widget* const> Widgets::Uncovered() const {
    const auto modal = std::ranges::find_if(showing_.rbegin(), showing_.rend(), &Widget::modal);
    // The base of a reverse iterator lies one past its element, so stepping back keeps the modal
    // widget itself: of a, modal, b this leaves modal, b.
    return {modal == showing_.rend() ? showing_.begin() : modal.base() - 1, showing_.end()};
}

bool Widgets::IsUncovered(const Widget& widget) const { return std::ranges::count(Uncovered(), &widget) > 0; }

void Widgets::Deliver(const Calls& calls) {
    for (const Call& call : calls) {
        call(scene_);
        scene_.Settle();
    }
}

void Widgets::Change(Slider& slider, float value) {
    // Dragging within one step changes nothing and so delivers nothing.
    if (slider.SnapTo(value)) Deliver(slider.onChange);
}

}  // namespace ember
