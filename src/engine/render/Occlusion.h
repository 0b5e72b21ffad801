#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// Rows of bits, one a square of the view or a cell of a drawing, from the left: whole rows are then gone through a
/// word at a time, and runs found by counting zeros.
namespace bits {

using Word = uint64_t;
inline constexpr int kBits = 64;

constexpr int WordsFor(int count) { return (count + kBits - 1) / kBits; }

/// The first bit at `from` or after it that is set, once `flip` has been applied to every word; `end` if there is
/// none before it.
inline int Next(const Word* row, int from, int end, Word flip) {
    if (from >= end) return end;
    int word = from / kBits;
    Word found = (row[word] ^ flip) & (~Word{0} << (from % kBits));
    while (found == 0) {
        if (++word * kBits >= end) return end;
        found = row[word] ^ flip;
    }
    return std::min(word * kBits + std::countr_zero(found), end);
}
inline int NextSet(const Word* row, int from, int end) { return Next(row, from, end, 0); }
inline int NextClear(const Word* row, int from, int end) { return Next(row, from, end, ~Word{0}); }

/// Sets the bits from `from` to one before `to`.
inline void Set(Word* row, int from, int to) {
    if (from >= to) return;
    const int first = from / kBits, last = (to - 1) / kBits;
    const Word head = ~Word{0} << (from % kBits), tail = ~Word{0} >> (kBits - 1 - (to - 1) % kBits);
    if (first == last) {
        row[first] |= head & tail;
        return;
    }
    row[first] |= head;
    for (int word = first + 1; word < last; ++word) row[word] = ~Word{0};
    row[last] |= tail;
}

/// Calls `visit(from, to)` for each run of set bits from `first` to one before `end`, `to` being one beyond its last.
void ForEachRun(const Word* row, int first, int end, auto&& visit) {
    for (int from = NextSet(row, first, end); from < end;) {
        const int to = NextClear(row, from, end);
        visit(from, to);
        from = NextSet(row, to, end);
    }
}

}  // namespace bits

/// A view cut into squares, and which of them something opaque already hides, for a frame that is gone through from
/// the front.
class Occlusion {
public:
    using Word = bits::Word;
    /// The side of a square, in pixels: a multiple of the blocks in which software rendering shades. Pieces are cut
    /// along their sides, so that no pixel is drawn twice or lost.
    static constexpr int kSquare = 8;

    /// Squares, from the first to one beyond the last. Rows run down the view, as its pixels do.
    struct Span {
        int left = 0, right = 0, top = 0, bottom = 0;
        int width() const { return right - left; }
        int height() const { return bottom - top; }
        bool empty() const { return left >= right || top >= bottom; }
    };

    /// Forgets all, for a view of this many pixels.
    void Begin(Vec2 view);
    /// The squares of the view that take in pixels of `box`, a rectangle in pixels.
    Span Touched(const Box& box) const;

    /// The pieces of `box` that show: its squares in `span` that its drawing inks and that nothing hides. Near
    /// neighbours in a row are one piece, and a run in the next row whose ends lie within a square of a piece's goes
    /// on in that piece; where cutting would save little, the box is one piece. They last until the next call.
    ///
    /// For a row of the span that isn't hidden already, `classify(row, inked, opaque)` sets the bits of the squares
    /// in the span that the drawing inks, by the view's columns, and clears the others; and likewise those that it
    /// covers wholly, of which the squares that lie wholly within the box are then hidden if `hides`. It returns how
    /// many rows from that one on are the same.
    std::span<const Box> Cut(const Box& box, const Span& span, bool hides, auto&& classify) {
        Start(box, span, hides);
        for (int row = span.top; row < span.bottom;) {
            if (!Open(row)) {
                ++row;
                continue;
            }
            const int alike = std::min(row + classify(row, inked_.data(), opaque_.data()), span.bottom);
            for (Close(row++); row < alike; ++row) {
                if (Open(row)) Close(row);
            }
        }
        return Finish();
    }
    /// Whether any square of `span` isn't hidden.
    bool Shows(const Span& span);

private:
    /// A run of shown squares in a row, and the piece that it belongs to; one that goes on in the piece of the run
    /// above keeps that one's ends, which are where the piece began.
    struct Run {
        int left, right;
        size_t piece;
    };

    void Start(const Box& box, const Span& span, bool hides);
    /// Whether anything of the row isn't hidden yet.
    bool Open(int row);
    /// Takes what shows of the row into the pieces, and hides what it hides.
    void Close(int row);
    /// Divides what shows of a row into runs, each going on from one of the row above or starting a piece.
    void Divide(int row);
    std::span<const Box> Finish();
    Word* Hidden(int row) { return &hidden_[static_cast<size_t>(row * words_)]; }
    /// The pixel at a corner of a square, within the box.
    Vec2 Corner(int column, int row) const;

    int columns_ = 0, rows_ = 0, words_ = 0;
    /// A bit a square, row by row from the top.
    std::vector<Word> hidden_;

    // Of the box being cut. Masks hold a word for each of the view's in a row, of which those of the span count.
    Box box_;
    Span span_, within_;
    bool hides_ = false, whole_ = true;
    /// Whether the row before was closed, and what showed of it.
    bool continues_ = false;
    int firstWord_ = 0, endWord_ = 0;
    std::vector<Word> spanned_, inner_, inked_, opaque_, shows_;
    std::vector<Box> pieces_;
    std::vector<Run> above_, row_;
};

}  // namespace ember
