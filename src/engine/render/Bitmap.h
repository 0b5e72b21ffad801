#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Sdl.h"

namespace ember {

struct Picture;

using Pixels = glm::ivec2;
using Rgba = glm::u8vec4;

/// Rows of pixels from the top down, their colours already multiplied by their opacity.
struct Bitmap {
    explicit Bitmap(Pixels extent = {}) : size(extent), pixels(extent.x * extent.y) {}
    explicit Bitmap(SDL_Surface& surface);

    Rgba& operator[](Pixels at) { return pixels[at.y * size.x + at.x]; }
    Rgba operator[](Pixels at) const { return pixels[at.y * size.x + at.x]; }
    std::span<const Rgba> row(int y) const { return std::span(pixels).subspan(y * size.x, size.x); }

    Pixels size;
    std::vector<Rgba> pixels;
};

/// The picture's bounds fill `size` exactly, so that tiles meet without a half-covered pixel.
Bitmap Rasterise(const Picture& picture, Pixels size);

}  // namespace ember
