#pragma once

#include <array>
#include <string>

#include "engine/render/Drawable.h"

namespace ember {

enum class Align { Left, Center, Right };
constexpr auto Words(Align) { return std::to_array<std::string_view>({"left", "center", "right"}); }

/// Outlined UTF-8 text, centred vertically in a box about its object.
class Label final : public Drawable {
public:
    static void Describe(Description& type);

    /// "<sprite=0>" in it shows the first of `sprites`.
    std::string text;
    std::vector<const Picture*> sprites;
    float fontSize = 36;
    /// Lines wrap at its width. Without a size nothing wraps, and the text is aligned on the object itself.
    Vec2 size{};
    Align align = Align::Center;
};

}  // namespace ember
