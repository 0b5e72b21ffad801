/*
 * Moves the selection with the axes and presses buttons without a pointer. Navigate decides when a
 * push counts, Push whether it turns a slider or moves on, and Neighbour where to, by the scores
 * from Distance. Submit acts on the selected button, while Cancel looks for its own and needs no
 * selection.
 */
#include <algorithm>
#include <limits>

#include "engine/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"

namespace ember {
namespace {

constexpr float kFirstRepeat = 0.4f;
constexpr float kNextRepeat = 0.12f;
constexpr float kFar = std::numeric_limits<float>::infinity();

/// The one of the four directions in which the axes are pushed fully, or zero.
Vec2 Direction(Vec2 axes) {
    // Truncation drops a partial push: 0.99 becomes 0. On a full diagonal the vertical wins.
    const Vec2 full = glm::trunc(axes);
    return full.y != 0 ? Vec2(0, full.y) : full;
}

// A slider without a size is a mere bar and is passed over.
bool IsSelectable(const Widget* widget) { return widget->interactable && widget->navigable && widget->size != Vec2(); }

/// How far `to` seems for a push in a direction: what is in line is nearer than what lies off to the side.
float Distance(const Box& from, const Box& to, Vec2 direction) {
    constexpr float kOutOfLine = 4;
    constexpr float kOffCenter = 0.1f;
    const Vec2 offset = to.center() - from.center();
    const Vec2 gap = glm::abs(offset) - (from.size() + to.size()) / 2.f;
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    // A box that overlaps along the push but lies off to the side, as in a ragged column, counts
    // only if it is at least half a width or height ahead.
    const bool beside = gap[along] < 0 && gap[across] >= 0;
    const float ahead = glm::dot(offset, direction);
    // This also rules out the starting widget itself, whose offset is zero.
    if (ahead <= 0 || (beside && ahead < from.size()[along] / 2)) return kFar;
    // Pushing right between boxes of 100 by 50, one centred 150 to the right scores 50 + 0 + 15 =
    // 65; one at (110, 100) scores 10 + 200 + about 15, so the first wins.
    return std::max(gap[along], 0.f) + kOutOfLine * std::max(gap[across], 0.f) + kOffCenter * glm::length(offset);
}

}  // namespace

void Widgets::Select(Object* object) {
    if (object == selected_) return;
    // Set before the calls run, so they already see the new selection.
    selected_ = object;
    if (const Widget* widget = SelectedWidget()) {
        for (const Call& call : widget->onSelect) call(scene_);
    }
}

void Widgets::Navigate(Vec2 axes) {
    const Vec2 direction = Direction(axes);
    // Recorded even with nothing selected, so a direction already held then is not fresh once a
    // selection appears.
    const bool fresh = std::exchange(pushed_, direction) != direction;
    Widget* from = SelectedWidget();
    if (!from) {
        untilRepeat_ = kFar;  // A hero who is still running when a menu opens doesn't run through its buttons.
        return;
    }
    untilRepeat_ -= scene_.game().time.unscaledDelta;
    if (direction == Vec2() || (!fresh && untilRepeat_ > 0)) return;
    // A held push acts at once, again after 0.4, and then at intervals of 0.12.
    untilRepeat_ = fresh ? kFirstRepeat : kNextRepeat;
    Push(*from, direction);
}

void Widgets::Push(Widget& from, Vec2 direction) {
    const bool usable = IsUsable(from);
    if (auto* slider = dynamic_cast<Slider*>(&from); slider && usable && direction.x != 0) {
        // A usable slider takes the whole horizontal push, even at the end of its range, so the
        // selection doesn't leave it sideways.
        return Change(*slider, slider->value + direction.x * slider->step);
    }
    const auto uncovered = Uncovered();
    // True when a modal widget is open and the selection isn't among those it leaves uncovered.
    const bool shutOut = !uncovered.empty() && uncovered.front()->modal && !IsUncovered(from);
    if (!from.navigable && !shutOut) return;

    Widget* to = shutOut && from.live() ? nullptr : Neighbour(from, direction);
    // Reached without a neighbour, an unusable selection falls back to the lowest selectable
    // widget, so the player isn't stuck.
    if (const auto first = std::ranges::find_if(uncovered, IsSelectable); !to && !usable && first != uncovered.end()) {
        to = *first;
    }
    if (!to) return;
    selected_ = to->object();
    Deliver(to->onSelect);
}

Widget* Widgets::Neighbour(const Widget& from, Vec2 direction) const {
    Widget* nearest = nullptr;
    float least = kFar;
    for (Widget* widget : Uncovered()) {
        // Canvas and world boxes are in different units and can't be compared.
        if (!IsSelectable(widget) || widget->onCanvas_ != from.onCanvas_) continue;
        const float distance = Distance(from.box(), widget->box(), direction);
        if (distance >= least) continue;
        least = distance;
        nearest = widget;
    }
    return nearest;
}

void Widgets::Submit() {
    const auto* button = dynamic_cast<Button*>(SelectedWidget());
    if (button && IsUsable(*button)) Deliver(button->onClick);
}

void Widgets::Cancel() {
    const Button* topmost = nullptr;
    for (const Widget* widget : Uncovered()) {
        const auto* button = dynamic_cast<const Button*>(widget);
        // The list runs from bottom to top, so the last match is the topmost.
        if (button && button->interactable && !button->onCancel.empty()) topmost = button;
    }
    if (topmost) Deliver(topmost->onCancel);
}

}  // namespace ember
