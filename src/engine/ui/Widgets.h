#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// Hands pointers and navigation to a scene's widgets, and holds the selection.
class Widgets {
public:
    explicit Widgets(Scene& scene) : scene_(scene) {}

    /// Delivers this tick's input.
    void Advance();

    /// The object that Submit presses, or null.
    Object* selected() const { return selected_; }
    /// Null clears the selection.
    void Select(Object* object);
    /// Where on the screen canvas the pointer is whose event is being delivered.
    Vec2 pointer() const { return pointer_; }

private:
    Scene& scene_;
    Ref<Object> selected_;
    Vec2 pointer_{};
};

}  // namespace ember
