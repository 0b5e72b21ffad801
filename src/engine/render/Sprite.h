#pragma once

#include <array>
#include <string_view>

#include "engine/render/Drawable.h"

namespace ember {

/// How a drawing fills a size other than its own.
enum class Fit { Stretch, Tile, Slice };
constexpr auto Words(Fit) { return std::to_array<std::string_view>({"stretch", "tile", "slice"}); }

/// What shrinks as `fillAmount` falls.
enum class Fill { Horizontal, Radial };
constexpr auto Words(Fill) { return std::to_array<std::string_view>({"horizontal", "radial"}); }

/// A drawing in the world, where 12 of its own units make one of the object's.
class Sprite : public Drawable {
public:
    static void Describe(Description& type);

    const Picture* image = nullptr;
    /// In the object's units; an axis left at 0 keeps the drawing's own. The pivot keeps its relative place.
    Vec2 size{};
    Fit fit = Fit::Stretch;
    /// In the drawing's units: the ends that keep their size when it is sliced or tiled.
    Vec2 border{};
    /// Tints the drawing toward `fadeColor` from its top down to `fadeDepth` units below; 0 for no fade.
    float fadeDepth = 0;
    Color fadeColor;
};

/// A drawing on a canvas, where one of its own units is one of the object's.
class Image final : public Sprite {
public:
    static void Describe(Description& type);

    /// How much of it shows, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
};

}  // namespace ember
