#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// Which squares of a view are hidden behind something opaque already, for a frame that is gone through from the front.
class Occlusion {
public:
    /// The side of a square, in pixels. Parts are cut along whole pixels, so that no pixel is drawn twice or lost.
    static constexpr int kSquare = 8;

    /// Forgets all, for a view of this many pixels.
    void Begin(Vec2 view);
    /// The parts of `box`, a rectangle in pixels, that aren't hidden. Their sides lie on whole pixels where they aren't
    /// the box's own, and parts of one width in neighbouring rows are one. They last until the next call.
    std::span<const Box> Shown(const Box& box);
    /// Hides the squares that lie wholly within `box`.
    void Hide(const Box& box);

private:
    using Word = uint64_t;
    static constexpr int kBits = 64;

    /// Squares, from the first to one beyond the last.
    struct Span {
        int left, right, bottom, top;
    };
    /// A run of shown squares in a row, and the part that it belongs to.
    struct Run {
        int left, right;
        size_t part;
    };

    Span Touched(const Box& box) const;
    bool Hidden(int column, int row) const {
        return rows_[Word(row) * words_ + column / kBits] >> (column % kBits) & 1;
    }

    int columns_ = 0, lines_ = 0, words_ = 0;
    /// A bit a square, row by row from y = 0.
    std::vector<Word> rows_;
    std::vector<Box> shown_;
    std::vector<Run> below_, row_;
};

}  // namespace ember
