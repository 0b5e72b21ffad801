#pragma once

#include <array>

#include "engine/render/Bitmap.h"

namespace ember {

/// Gathers quadrilaterals, and draws each run of them that shares a texture with one call.
class Batch {
public:
    struct Corner {
        /// In pixels.
        Vec2 position;
        Vec2 texture;
        /// Premultiplied; with an opacity of 0 it adds its light.
        Rgba color;
    };

    explicit Batch(SDL_Renderer& device) : device_(device) {}

    /// The corners go round it, either way. Without a page it is opaque.
    void Add(SDL_Texture* page, const std::array<Corner, 4>& corners);
    /// Draws what is left, and returns the number of draw calls since the last time.
    int Finish();

private:
    void Flush();

    SDL_Renderer& device_;
    SDL_Texture* page_ = nullptr;
    std::vector<Corner> triangles_;
    int drawCalls_ = 0;
};

}  // namespace ember
