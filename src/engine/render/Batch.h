#pragma once

#include <array>

#include "engine/render/Bitmap.h"
#include "engine/render/Occlusion.h"

namespace ember {

/// What a frame took to draw.
struct FrameCost {
    int drawCalls = 0;
    /// The pixels that its triangles cover within the view, over the view's pixels: how many times the graphics card
    /// shades each pixel. Without a graphics card, this is most of what a frame costs.
    float overdraw = 0;
};

/// Gathers quadrilaterals, leaves out what is hidden behind opaque ones, and draws each run of the rest that shares a
/// texture with one call.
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

    /// Starts a frame in a view of this many pixels.
    void Begin(Vec2 view);
    /// The corners go round it, either way. Without a page it is a plain colour.
    void Add(SDL_Texture* page, const std::array<Corner, 4>& corners) { quads_.push_back({page, corners, false}); }
    /// Says that what is added next hides all behind it within these corners.
    void Hide(const std::array<Corner, 4>& corners) { quads_.push_back({nullptr, corners, true}); }
    /// Draws the frame, and returns what that took.
    FrameCost Finish();

    /// Whether what is hidden is left out. Without, every quadrilateral is drawn whole.
    bool cull = true;

private:
    struct Quad {
        SDL_Texture* page;
        std::array<Corner, 4> corners;
        /// Drawn or, if not, hiding.
        bool hides;
    };

    /// Adds the parts of a quadrilateral that are shown, to be drawn in the reverse order.
    void Cull(const Quad& quad);
    void Draw(const Quad& quad);
    void Flush();

    SDL_Renderer& device_;
    Box view_;
    /// The frame's, from the back.
    std::vector<Quad> quads_;
    /// What is shown of them, from the front.
    std::vector<Quad> shown_;
    Occlusion occlusion_;
    SDL_Texture* page_ = nullptr;
    std::vector<Corner> triangles_;
    FrameCost cost_;
};

}  // namespace ember
