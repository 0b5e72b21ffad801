#pragma once

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace ember {

/// Something that the player can touch, click or select.
class Widget : public Component {
public:
    static void Describe(Description& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Whether a pointer is holding it down.
    bool held() const { return holders_ > 0; }
    /// What takes touches: on the screen canvas, or in the world if it is under none.
    Box box() const;

    /// The box about the object that takes touches.
    Vec2 size{};
    /// If set, the box follows this object's place and scale instead.
    Ref<Object> touchArea;
    /// One that isn't is drawn dimmed and can't be pressed, but still covers what lies under it.
    bool interactable = true;
    /// Whether the axes can move the selection to it, and on from it.
    bool navigable = true;
    /// Covers all that is drawn before it: while it shows, nothing under it can be touched, selected or pressed.
    bool modal = false;
    /// When the selection arrives.
    Calls onSelect;

private:
    friend class Widgets;

    int holders_ = 0;
    bool onCanvas_ = false;
};

}  // namespace ember
