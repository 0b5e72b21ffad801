#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The length in the world of one unit of a drawing.
inline constexpr float kDrawingUnit = 1.f / 12;

/// A component that shows something. Things are drawn by sorting layer, then `order`, then their place in the tree.
class Drawable : public Component {
public:
    static void Describe(Description& type);

    Color color;
    int order = 0;
    /// Adds its light to what is behind it: for halos.
    bool additive = false;
};

}  // namespace ember
