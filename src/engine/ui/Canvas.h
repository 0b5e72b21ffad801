#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Draws what is below its object over the world, on a screen of 1920 by 1080 with (0, 0) in the centre and y up.
/// Widgets under no canvas stand in the world; scale their parent by 1/12 to lay them out in the same units.
class Canvas final : public Component {
public:
    static constexpr Vec2 kSize{1920, 1080};
};

}  // namespace ember
