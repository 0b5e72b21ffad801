#pragma once

#include <array>

#include "engine/render/Bitmap.h"
#include "engine/render/Occlusion.h"

struct SDL_Texture;

namespace ember {

/// What a frame took to draw.
struct FrameCost {
    int drawCalls = 0;
    /// The area of its triangles within the view, over the view's. A card that shades in blocks shades those that a
    /// triangle's sides cross, which is more; but at times it shades less than the triangles cover.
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

    /// How a quadrilateral lies and what it hides.
    struct Shape {
        /// Its sides run along the axes, and its texture's along the same ones: it can then be cut along the view's
        /// squares.
        bool upright = false;
        /// Its colour is opaque at every corner, so that where its drawing is opaque, it hides what lies behind.
        bool opaque = false;
    };

    /// Starts a frame in a view of this many pixels.
    void Begin(Vec2 view);
    /// The corners go round it, either way. Without a region it is a plain colour. The region must stay where it is
    /// until the frame is finished.
    void Add(const Region* region, const std::array<Corner, 4>& corners, Shape shape) {
        quads_.push_back({region, corners, shape});
    }
    /// Draws the frame, and returns what that took.
    FrameCost Finish();

    /// Whether what is hidden is left out. Without, every quadrilateral is drawn whole.
    bool cull = true;

private:
    struct Quad {
        const Region* region;
        std::array<Corner, 4> corners;
        Shape shape;
    };
    /// Which cells of its drawing each of a quadrilateral's squares takes from, along one axis.
    struct Axis {
        /// Cells from a pixel along the axis.
        float scale = 0, shift = 0;
        float lastCell = 0;
        /// From the first to the last.
        std::pair<int, int> CellsOf(int square) const {
            // The pixels' centres nearest the square's sides are half a pixel within it. Truncating then rounds
            // down, once negatives are out of the way.
            const float one = scale * (static_cast<float>(square * Occlusion::kSquare) + 0.5f) + shift;
            const float other = one + scale * (Occlusion::kSquare - 1);
            const auto cell = [&](float at) {
                at = at < 0 ? 0 : at;
                return static_cast<int>(at < lastCell ? at : lastCell);
            };
            return {cell(one < other ? one : other), cell(one < other ? other : one)};
        }
    };

    /// Adds the pieces of a quadrilateral that show, to be drawn in the reverse order, and hides what it hides.
    void Cull(const Quad& quad);
    /// Readies `ClassifySquares` for an upright quadrilateral with a drawing, over the squares of `span`.
    void Prepare(const Quad& quad, const Occlusion::Span& span);
    /// Sets the bits of the squares in a row that the drawing inks, and those that it covers wholly; returns how many
    /// rows from this one on are the same.
    int ClassifySquares(int row, bits::Word* inked, bits::Word* opaque);
    /// Finds what the squares of a row take from these rows of cells, from the first to the last.
    void ClassifyCells(std::pair<int, int> rows);
    void Draw(const Quad& quad);
    void Flush();

    SDL_Renderer& device_;
    Box view_;
    /// The frame's, from the back.
    std::vector<Quad> quads_;
    /// What is shown of them, from the front.
    std::vector<Quad> shown_;
    Occlusion occlusion_;
    // Of the quadrilateral being cut: its region, its axes, and the cells that its columns take from, from the first
    // and last cell, in the order of its cells.
    const Region* region_ = nullptr;
    Axis across_, down_;
    bool hides_ = false, mirrored_ = false;
    float squaresPerCell_ = 1;
    Occlusion::Span span_;
    std::vector<int> firstCells_, lastCells_;
    /// What the squares of the last row classified take from, and what they are, by the view's columns.
    std::pair<int, int> classifiedRows_;
    bool classifiedCells_ = false;
    std::vector<bits::Word> inkedCells_, opaqueCells_;
    std::vector<bits::Word> inkedSquares_, opaqueSquares_;
    SDL_Texture* page_ = nullptr;
    std::vector<Corner> triangles_;
    FrameCost cost_;
};

}  // namespace ember
