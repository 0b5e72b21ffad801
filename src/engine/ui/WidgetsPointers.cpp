/*
 * Turns the state of each pointer into presses, drags, lifts and clicks. Follow runs once per
 * pointer and passes its grip to Grab, Drag or Lift; the grip remembers the widget held between
 * ticks. Several pointers may hold one widget, so holders_ counts them, and onDown and onUp go
 * with the first and the last.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"

namespace ember {
namespace {

/// Whether it acts for as long as it is held, so that a thumb may roll from it onto another of its kind.
bool IsControl(const Widget* widget) {
    const auto* button = dynamic_cast<const Button*>(widget);
    return button && !button->onDown.empty() && button->onDrag.empty();
}

}  // namespace

void Widgets::Follow(const Pointer& pointer, Grip& grip) {
    pointer_ = pointer.position;
    const bool moved = std::exchange(grip.position, pointer_) != pointer_;
    // A widget that was disabled or covered while held gets its onUp here, but no click.
    if (grip.widget && !IsUsable(*grip.widget)) LetGo(grip);
    if (pointer.contact.pressed()) {
        grip.slid = false;
        Grab(grip, Touched());
    } else if (grip.widget && moved) {
        Drag(grip);
    }
    // Not an else branch: a contact that began and ended within one tick is grabbed and lifted in
    // the same call.
    if (grip.widget && !pointer.contact.held()) Lift(grip, pointer.cancelled);
}

void Widgets::Grab(Grip& grip, Widget* widget) {
    grip.widget = widget;
    if (!widget || ++widget->holders_ > 1) return;
    if (auto* button = dynamic_cast<Button*>(widget)) Deliver(button->onDown);
    if (auto* slider = dynamic_cast<Slider*>(widget)) DragSlider(*slider);
}

void Widgets::Drag(Grip& grip) {
    Widget* widget = grip.widget;
    if (auto* button = dynamic_cast<Button*>(widget)) Deliver(button->onDrag);
    if (auto* slider = dynamic_cast<Slider*>(widget)) DragSlider(*slider);
    if (!IsControl(widget)) return;
    // A thumb that only drifts off its control keeps holding it.
    Widget* next = Touched();
    // Touched may give null, for which IsControl is false.
    if (next == widget || !IsControl(next)) return;
    LetGo(grip);
    grip.slid = true;
    Grab(grip, next);
}

void Widgets::DragSlider(Slider& slider) {
    const Box box = slider.box();
    if (box.size().x == 0) return;
    // Pressed at 150 on a box from 100 to 300, a range of 0 to 10 gives 2.5 before snapping.
    // Beyond the box mix overshoots, and SnapTo clamps it.
    Change(slider, glm::mix(slider.minValue, slider.maxValue, (PointerFor(slider).x - box.min.x) / box.size().x));
}

void Widgets::Lift(Grip& grip, bool cancelled) {
    const auto* button = dynamic_cast<Button*>(grip.widget.get());
    // Decided before LetGo, which empties the grip and whose onUp calls may change what is
    // showing.
    const bool click = button && !cancelled && !grip.slid && Touched() == button;
    LetGo(grip);
    // With two pointers on a button, lifting the first is no click.
    if (click && !button->held()) Deliver(button->onClick);
}

void Widgets::LetGo(Grip& grip) {
    Widget* widget = std::exchange(grip.widget, nullptr);
    if (--widget->holders_ > 0) return;
    if (auto* button = dynamic_cast<Button*>(widget)) Deliver(button->onUp);
}

Widget* Widgets::Touched() {
    const auto uncovered = Uncovered();
    const auto top = std::find_if(uncovered.rbegin(), uncovered.rend(), [this](const Widget* widget) {
        const Box box = widget->box();
        return box.min != box.max && box.Contains(PointerFor(*widget));
    });
    // A disabled widget on top yields null rather than the one beneath, so it still blocks the
    // touch.
    return top != uncovered.rend() && (*top)->interactable ? *top : nullptr;
}

Vec2 Widgets::PointerFor(const Widget& widget) {
    if (widget.onCanvas_) return pointer_;
    if (!camera_ || !camera_->live()) camera_ = Camera::Of(scene_);
    // Scales canvas units to the camera's view: at a height of 90, a pointer at y 540 is 45 above
    // the camera.
    return camera_ ? Vec2(camera_->position()) + pointer_ * (camera_->height / Canvas::kSize.y) : pointer_;
}

}  // namespace ember
