#include "engine/render/Batch.h"

#include <SDL.h>

#include <algorithm>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/render/Atlas.h"

namespace ember {
namespace {

/// An upright quadrilateral of fewer square pixels has nothing to cut, and perhaps no sides to cut along.
constexpr float kLeastCutArea = 1e-3f;
/// One that takes in no more squares of the view than this is drawn whole unless hidden, and hides nothing: finding
/// what to leave out of it would cost more than leaving it out saves.
constexpr int kMostUncut = 16;

/// The area of a convex quadrilateral that lies within `view`.
float AreaWithin(const std::array<Batch::Corner, 4>& corners, const Box& view) {
    // Cut away what lies beyond each side of the view in turn: a convex shape gains a corner at most at each cut.
    constexpr size_t kMostCorners = 4 + 4;
    std::array<Vec2, kMostCorners> shape, cut;
    size_t count = 0;
    for (const Batch::Corner& corner : corners) shape[count++] = corner.position;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const float edge = side < 0 ? view.min[axis] : view.max[axis];
            const auto beyond = [&](Vec2 point) { return side * (point[axis] - edge); };
            size_t kept = 0;
            for (size_t i = 0; i < count; ++i) {
                const Vec2 from = shape[i], to = shape[(i + 1) % count];
                if (beyond(from) <= 0) cut[kept++] = from;
                if ((beyond(from) < 0 && beyond(to) > 0) || (beyond(from) > 0 && beyond(to) < 0)) {
                    cut[kept++] = glm::mix(from, to, beyond(from) / (beyond(from) - beyond(to)));
                }
            }
            shape = cut;
            count = kept;
        }
    }
    float twiceArea = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from = shape[i], to = shape[(i + 1) % count];
        twiceArea += from.x * to.y - to.x * from.y;
    }
    return std::abs(twiceArea) / 2;
}

/// Exact at either end.
template <class T>
T Lerp(T from, T to, float fraction) {
    return (1 - fraction) * from + fraction * to;
}

Box Around(const std::array<Batch::Corner, 4>& corners) {
    Box box{corners[0].position, corners[0].position};
    for (const Batch::Corner& corner : corners) {
        box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    }
    return box;
}

/// The corners of an upright rectangle within an upright quadrilateral, with the texture and colour that the whole has
/// there. Where they lie on the whole's sides they take its own values, so that a piece there looks as the whole does.
std::array<Batch::Corner, 4> Piece(const std::array<Batch::Corner, 4>& whole, const Box& piece) {
    const Batch::Corner& origin = whole[0];
    const Vec2 toSecond = glm::abs(whole[1].position - origin.position);
    const bool secondAcross = toSecond.x > toSecond.y;
    const Batch::Corner &across = whole[secondAcross ? 1 : 3], &down = whole[secondAcross ? 3 : 1];
    const Batch::Corner& opposite = whole[2];
    const bool evenColor = origin.color == across.color && origin.color == down.color && origin.color == opposite.color;
    // How far the piece's corners lie along the whole's sides.
    const Vec2 side{across.position.x - origin.position.x, down.position.y - origin.position.y};
    const Vec2 from = (piece.min - origin.position) / side, to = (piece.max - origin.position) / side;
    const std::array<Vec2, 4> positions{piece.min, Vec2{piece.max.x, piece.min.y}, piece.max,
                                        Vec2{piece.min.x, piece.max.y}};
    const std::array<Vec2, 4> fractions{from, Vec2{to.x, from.y}, to, Vec2{from.x, to.y}};
    std::array<Batch::Corner, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at = fractions[i];
        corners[i] = {positions[i],
                      {Lerp(origin.texture.x, across.texture.x, at.x), Lerp(origin.texture.y, down.texture.y, at.y)},
                      origin.color};
        if (evenColor) continue;
        const glm::vec4 color = Lerp(Lerp(glm::vec4(origin.color), glm::vec4(across.color), at.x),
                                     Lerp(glm::vec4(down.color), glm::vec4(opposite.color), at.x), at.y);
        corners[i].color = Rgba(color + 0.5f);
    }
    return corners;
}

}  // namespace

void Batch::Begin(Vec2 view) {
    view_ = {{}, view};
    quads_.clear();
}

FrameCost Batch::Finish() {
    if (cull) {
        occlusion_.Begin(view_.size());
        shown_.clear();
        for (const Quad& quad : std::views::reverse(quads_)) Cull(quad);
        for (const Quad& quad : std::views::reverse(shown_)) Draw(quad);
    } else {
        for (const Quad& quad : quads_) Draw(quad);
    }
    Flush();
    cost_.overdraw /= view_.size().x * view_.size().y;
    return std::exchange(cost_, {});
}

void Batch::Cull(const Quad& quad) {
    if (!quad.shape.upright) return shown_.push_back(quad);
    const Box box = Around(quad.corners);
    if (box.size().x * box.size().y < kLeastCutArea) return shown_.push_back(quad);
    const Occlusion::Span span = occlusion_.Touched(box);
    if (span.empty()) return;
    if (span.width() * span.height() <= kMostUncut) {
        if (occlusion_.Shows(span)) shown_.push_back(quad);
        return;
    }
    std::span<const Box> pieces;
    // A drawing inked all over that hides nothing, or all that it covers, is cut as a plain colour is.
    const CellMap* cells = quad.region ? &quad.region->cells : nullptr;
    if (cells && !(cells->allInked && (!quad.shape.opaque || cells->allOpaque))) {
        Prepare(quad, span);
        pieces = occlusion_.Cut(box, span, quad.shape.opaque, [this](int row, bits::Word* inked, bits::Word* opaque) {
            return ClassifySquares(row, inked, opaque);
        });
    } else {
        pieces = occlusion_.Cut(box, span, quad.shape.opaque, [&](int row, bits::Word* inked, bits::Word* opaque) {
            bits::Set(inked, span.left, span.right);
            bits::Set(opaque, span.left, span.right);
            return span.bottom - row;
        });
    }
    if (pieces.size() == 1 && pieces[0] == box) return shown_.push_back(quad);
    for (const Box& piece : pieces) shown_.push_back({quad.region, Piece(quad.corners, piece), {.upright = true}});
}

void Batch::Prepare(const Quad& quad, const Occlusion::Span& span) {
    region_ = quad.region;
    hides_ = quad.shape.opaque;
    span_ = span;
    // Its sides run along the axes, and so do its drawing's: each axis of the view takes from one of the cells'.
    const Corner &origin = quad.corners[0], &opposite = quad.corners[2];
    const Vec2 from = region_->CellAt(origin.texture), to = region_->CellAt(opposite.texture);
    const auto axis = [&](int along) {
        const float scale = (to[along] - from[along]) / (opposite.position[along] - origin.position[along]);
        return Axis{scale, from[along] - scale * origin.position[along],
                    static_cast<float>(region_->cells.count[along] - 1)};
    };
    across_ = axis(0);
    down_ = axis(1);
    mirrored_ = across_.scale < 0;
    squaresPerCell_ = across_.scale != 0 ? 1 / std::abs(across_.scale * Occlusion::kSquare) : 0;
    firstCells_.resize(static_cast<size_t>(span.width()));
    lastCells_.resize(firstCells_.size());
    classifiedRows_ = {-1, -1};
    classifiedCells_ = false;
    inkedSquares_.resize(static_cast<size_t>(bits::WordsFor(span.right)));
    opaqueSquares_.resize(inkedSquares_.size());
    inkedCells_.resize(static_cast<size_t>(region_->cells.words));
    opaqueCells_.resize(inkedCells_.size());
    for (size_t i = 0; i < firstCells_.size(); ++i) {
        const int square = static_cast<int>(i);
        std::tie(firstCells_[i], lastCells_[i]) =
            across_.CellsOf(mirrored_ ? span.right - 1 - square : span.left + square);
    }
}

int Batch::ClassifySquares(int row, bits::Word* inked, bits::Word* opaque) {
    const std::pair<int, int> rows = down_.CellsOf(row);
    if (rows != classifiedRows_) ClassifyCells(rows);
    for (int word = span_.left / bits::kBits; word <= (span_.right - 1) / bits::kBits; ++word) {
        inked[word] = inkedSquares_[word];
        opaque[word] = opaqueSquares_[word];
    }
    // So are the rows after it, while they take from none but rows of cells alike.
    const std::vector<int>& alike = region_->cells.alike;
    const int run = alike[rows.first];
    int same = 1;
    if (alike[rows.second] == run) {
        for (std::pair<int, int> next; row + same < span_.bottom; ++same) {
            next = down_.CellsOf(row + same);
            if (alike[next.first] != run || alike[next.second] != run) break;
        }
    }
    return same;
}

void Batch::ClassifyCells(std::pair<int, int> rows) {
    classifiedRows_ = rows;
    const auto [top, bottom] = rows;
    const CellMap& cells = region_->cells;
    // Only the cells that the columns take from count. Neighbouring rows of squares often take from rows of cells
    // that are alike, and then are alike too.
    const int first = firstCells_.front(), end = lastCells_.back() + 1;
    const int firstWord = first / bits::kBits, endWord = (end - 1) / bits::kBits + 1;
    bool same = classifiedCells_;
    for (int word = firstWord; word < endWord; ++word) {
        // Of the first and last words, only the cells from `first` to `end` count.
        bits::Word counted = ~bits::Word{0};
        if (word == firstWord) counted &= ~bits::Word{0} << (first % bits::kBits);
        if (word == endWord - 1) counted &= ~bits::Word{0} >> (bits::kBits - 1 - (end - 1) % bits::kBits);
        bits::Word inkedCells = cells.Inked(top)[word], opaqueCells = cells.Opaque(top)[word];
        for (int y = top + 1; y <= bottom; ++y) {
            inkedCells |= cells.Inked(y)[word];
            opaqueCells &= cells.Opaque(y)[word];
        }
        inkedCells &= counted;
        opaqueCells &= hides_ ? counted : 0;
        same &= inkedCells == inkedCells_[word] && opaqueCells == opaqueCells_[word];
        inkedCells_[word] = inkedCells;
        opaqueCells_[word] = opaqueCells;
    }
    classifiedCells_ = true;
    if (same) return;
    for (int word = span_.left / bits::kBits; word <= (span_.right - 1) / bits::kBits; ++word) {
        inkedSquares_[word] = opaqueSquares_[word] = 0;
    }
    bits::Word *inked = inkedSquares_.data(), *opaque = opaqueSquares_.data();
    // Runs of cells to runs of squares, in the order of the cells.
    const auto set = [&](bits::Word* squares, int from, int to) {
        if (from >= to) return;
        mirrored_ ? bits::Set(squares, span_.right - to, span_.right - from)
                  : bits::Set(squares, span_.left + from, span_.left + to);
    };
    // The first square whose cell is at least `cell`, found by stepping from where the scale puts it: a search
    // would cost more in branches that go astray.
    const auto at = [&](const std::vector<int>& cells, int cell) {
        const int count = static_cast<int>(cells.size());
        const float guess = static_cast<float>(cell - cells.front()) * squaresPerCell_;
        int square = static_cast<int>(std::clamp(guess, 0.f, static_cast<float>(count)));
        while (square > 0 && cells[square - 1] >= cell) --square;
        while (square < count && cells[square] < cell) ++square;
        return square;
    };
    bits::ForEachRun(inkedCells_.data(), first, end, [&](int from, int to) {
        set(inked, at(lastCells_, from), at(firstCells_, to));  // The squares that take from any of these.
    });
    if (!hides_) return;
    bits::ForEachRun(opaqueCells_.data(), first, end, [&](int from, int to) {
        set(opaque, at(firstCells_, from), at(lastCells_, to));  // The squares that take from none but these.
    });
}

void Batch::Draw(const Quad& quad) {
    SDL_Texture* page = quad.region ? quad.region->page : nullptr;
    if (page != page_) Flush();
    page_ = page;
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(quad.corners[corner]);
    if (quad.shape.upright) {
        const Box box = Around(quad.corners);
        const Vec2 shown = glm::max(glm::min(box.max, view_.max) - glm::max(box.min, view_.min), 0.f);
        cost_.overdraw += shown.x * shown.y;
    } else {
        cost_.overdraw += AreaWithin(quad.corners, view_);
    }
}

void Batch::Flush() {
    if (triangles_.empty()) return;
    const Corner& first = triangles_.front();
    constexpr int kStride = sizeof(Corner);
    SDL_RenderGeometryRaw(&device_, page_, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.texture.x, kStride, static_cast<int>(triangles_.size()), nullptr, 0, 0);
    triangles_.clear();
    ++cost_.drawCalls;
}

}  // namespace ember
