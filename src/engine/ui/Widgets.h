#pragma once

#include <span>

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace ember {

class Camera;
class Slider;

/// Hands pointers and navigation to a scene's widgets, and holds the selection.
class Widgets {
public:
    explicit Widgets(Scene& scene);

    /// Delivers this tick's input.
    void Advance();

    /// The object that Submit presses, or null.
    Object* selected() const { return selected_; }
    /// Null clears the selection.
    void Select(Object* object);
    /// Where on the screen canvas the pointer is whose event is being delivered.
    Vec2 pointer() const { return pointer_; }
    /// Whether it shows, with no modal widget over it.
    bool IsUncovered(const Widget& widget) const;

private:
    friend class Widget;

    /// What one pointer holds.
    struct Grip {
        Ref<Widget> widget;
        Vec2 position{};
        /// It came here from another button, so lifting it is no click.
        bool slid = false;
    };

    void Add(Widget& widget);
    void Remove(Widget& widget) { std::erase(showing_, &widget); }
    /// Those from the topmost modal one on.
    std::span<Widget* const> Uncovered() const;
    bool IsUsable(const Widget& widget) const { return widget.interactable && IsUncovered(widget); }
    void Deliver(const Calls& calls);
    void Change(Slider& slider, float value);

    // WidgetsPointers.cpp
    void Follow(const Pointer& pointer, Grip& grip);
    void Grab(Grip& grip, Widget* widget);
    void Drag(Grip& grip);
    void DragSlider(Slider& slider);
    void Lift(Grip& grip, bool cancelled);
    void LetGo(Grip& grip);
    /// The topmost widget under the pointer; null if there is none, or it isn't interactable.
    Widget* Touched();
    /// The pointer, in the space that the widget stands in.
    Vec2 PointerFor(const Widget& widget);

    // WidgetsSelection.cpp
    Widget* SelectedWidget() const { return selected_ ? selected_->Get<Widget>() : nullptr; }
    void Navigate(Vec2 axes);
    void Push(Widget& from, Vec2 direction);
    Widget* Neighbour(const Widget& from, Vec2 direction) const;
    void Submit();
    void Cancel();

    Scene& scene_;
    std::vector<Widget*> showing_;  // Bottom to top.
    std::array<Grip, Input::kPointers> grips_;
    Vec2 pointer_{};
    Ref<Camera> camera_;
    Ref<Object> selected_;
    Vec2 pushed_{};
    float untilRepeat_ = 0;
};

}  // namespace ember
