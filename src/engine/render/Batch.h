#pragma once

#include <array>

#include "engine/render/Bitmap.h"
#include "engine/render/Occlusion.h"

struct SDL_Texture;

namespace ember {

/// What a frame took to draw.
struct FrameCost {
    int drawCalls = 0;
    /// The pixels that its triangles cover within the view, over the view's pixels: how many times the graphics card
    /// shades each pixel. Without a graphics card, this is most of what a frame costs.
    float overdraw = 0;
};

struct Region;

/// Gathers quadrilaterals, leaves out what is clear in them or hidden behind opaque ones, and draws each run of the
/// rest that shares a texture with one call.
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
    /// The corners go round it, either way. Without a region it is a plain colour. `opaque` says that its corners are,
    /// so that where its drawing is, it hides what lies behind.
    void Add(const Region* region, const std::array<Corner, 4>& corners, bool opaque = false) {
        quads_.push_back({region, corners, opaque});
    }
    /// Draws the frame, and returns what that took.
    FrameCost Finish();

    /// Whether what is hidden is left out. Without, every quadrilateral is drawn whole.
    bool cull = true;

private:
    struct Quad {
        const Region* region;
        std::array<Corner, 4> corners;
        bool opaque;
    };

    /// Adds the parts of a quadrilateral that show, to be drawn in the reverse order, and hides what it hides.
    void Cull(const Quad& quad);
    /// What a rectangular quadrilateral shows in each square of `span`.
    void FindCovers(const Quad& quad, const Occlusion::Span& span);
    void Draw(const Quad& quad);
    void Flush();

    SDL_Renderer& device_;
    Box view_;
    /// The frame's, from the back.
    std::vector<Quad> quads_;
    /// What is shown of them, from the front.
    std::vector<Quad> shown_;
    Occlusion occlusion_;
    std::vector<Cover> covers_;
    SDL_Texture* page_ = nullptr;
    std::vector<Corner> triangles_;
    FrameCost cost_;
};

}  // namespace ember
