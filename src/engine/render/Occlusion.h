#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// What a patch of a drawing is, counting what filtering takes in from around it.
enum class Cover : uint8_t { Clear, Partial, Opaque };

/// A view cut into squares, and which of them something opaque already hides, for a frame that is gone through from
/// the front.
class Occlusion {
public:
    /// The side of a square, in pixels: a multiple of the blocks in which software rendering shades. Parts are cut
    /// along their sides, so that no pixel is drawn twice or lost.
    static constexpr int kSquare = 8;

    /// Squares, from the first to one beyond the last.
    struct Span {
        int left = 0, right = 0, bottom = 0, top = 0;
        int width() const { return right - left; }
        int height() const { return top - bottom; }
        bool empty() const { return left >= right || bottom >= top; }
    };

    /// Forgets all, for a view of this many pixels.
    void Begin(Vec2 view);
    /// The squares of the view that touch `box`, a rectangle in pixels.
    Span Touched(const Box& box) const;
    /// The parts of `box` that show: its squares that `covers`, one for each square of `span` row by row, doesn't
    /// call clear and nothing hides. Near neighbours in a row are one part, and so are parts of one width in
    /// neighbouring rows; where cutting would save little, the box is one part. They last until the next call.
    std::span<const Box> Shown(const Box& box, const Span& span, std::span<const Cover> covers);
    /// Hides the squares that `covers` calls opaque and that lie wholly within `box`.
    void Hide(const Box& box, const Span& span, std::span<const Cover> covers);

private:
    using Word = uint64_t;
    static constexpr int kBits = 64;

    /// A run of shown squares in a row, and the part that it belongs to.
    struct Run {
        int left, right;
        size_t part;
    };

    bool Hidden(int column, int row) const {
        return rows_[static_cast<size_t>(row * words_ + column / kBits)] >> (column % kBits) & 1;
    }

    int columns_ = 0, lines_ = 0, words_ = 0;
    /// A bit a square, row by row from y = 0.
    std::vector<Word> rows_;
    std::vector<Box> shown_;
    std::vector<Run> below_, row_;
};

}  // namespace ember
