#include "engine/render/Batch.h"

#include <SDL.h>

#include <ranges>
#include <utility>

#include "engine/render/Atlas.h"

namespace ember {
namespace {

/// How far from straight a side may be for a quadrilateral to count as a rectangle, in pixels.
constexpr float kStraight = 1e-3f;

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

/// Whether the corners go round a rectangle with sides along the axes, whichever corner is first.
bool Upright(const std::array<Batch::Corner, 4>& corners) {
    const auto same = [&](int one, int other, int axis) {
        return std::abs(corners[one].position[axis] - corners[other].position[axis]) < kStraight;
    };
    return (same(0, 1, 1) && same(2, 3, 1) && same(0, 3, 0) && same(1, 2, 0)) ||
           (same(0, 1, 0) && same(2, 3, 0) && same(0, 3, 1) && same(1, 2, 1));
}

/// From an offset from a parallelogram's first corner, in pixels, to the parts of its sides to the second and fourth.
glm::mat2 ToSides(const std::array<Batch::Corner, 4>& corners) {
    return glm::inverse(
        glm::mat2(corners[1].position - corners[0].position, corners[3].position - corners[0].position));
}

/// The corners of a rectangular part of a parallelogram, with the texture and colour that the whole has there.
std::array<Batch::Corner, 4> Part(const std::array<Batch::Corner, 4>& whole, const Box& part) {
    const Batch::Corner& origin = whole[0];
    const glm::mat2 toSides = ToSides(whole);
    const auto at = [&](Vec2 position) {
        const Vec2 sides = toSides * (position - origin.position);
        const auto blend = [&](auto Batch::Corner::*field) {
            using Value = glm::vec<std::remove_reference_t<decltype(origin.*field)>::length(), float>;
            const Value start(origin.*field);
            return start + sides.x * (Value(whole[1].*field) - start) + sides.y * (Value(whole[3].*field) - start);
        };
        return Batch::Corner{position, blend(&Batch::Corner::texture), Rgba(blend(&Batch::Corner::color) + 0.5f)};
    };
    return {at(part.min), at({part.max.x, part.min.y}), at(part.max), at({part.min.x, part.max.y})};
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
    if (!Upright(quad.corners)) return shown_.push_back(quad);
    Box box{quad.corners[0].position, quad.corners[0].position};
    for (const Corner& corner : quad.corners) {
        box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    }
    if (box.size().x * box.size().y < kStraight) return shown_.push_back(quad);  // Nothing to cut, and no sides.
    const Occlusion::Span span = occlusion_.Touched(box);
    if (span.empty()) return;
    FindCovers(quad, span);
    const std::span<const Box> parts = occlusion_.Shown(box, span, covers_);
    if (parts.size() == 1 && parts[0] == box) {
        shown_.push_back(quad);
    } else {
        for (const Box& part : parts) shown_.push_back({quad.region, Part(quad.corners, part), false});
    }
    if (quad.opaque) occlusion_.Hide(box, span, covers_);
}

void Batch::FindCovers(const Quad& quad, const Occlusion::Span& span) {
    covers_.resize(static_cast<size_t>(span.width() * span.height()));
    if (!quad.region) {
        std::ranges::fill(covers_, Cover::Opaque);
        return;
    }
    const Region& region = *quad.region;
    // From pixels to cells, as from one corner along two sides.
    const Corner& origin = quad.corners[0];
    const Vec2 start = region.CellAt(origin.texture);
    const glm::mat2 sidesToCells(region.CellAt(quad.corners[1].texture) - start,
                                 region.CellAt(quad.corners[3].texture) - start);
    const glm::mat2 toCells = sidesToCells * ToSides(quad.corners);
    const Vec2 shift = start - toCells * origin.position;
    const Pixels last = region.cellCount - 1;
    for (int row = span.bottom; row < span.top; ++row) {
        for (int column = span.left; column < span.right; ++column) {
            // The cells that the square's pixels take from: the nearest corners of its square are half a pixel out.
            const Vec2 corner = Vec2(column, row) * float{Occlusion::kSquare};
            const Vec2 one = toCells * (corner + 0.5f) + shift;
            const Vec2 other = toCells * (corner + (Occlusion::kSquare - 0.5f)) + shift;
            const Pixels from = glm::clamp(Pixels(glm::floor(glm::min(one, other))), Pixels(0), last);
            const Pixels to = glm::clamp(Pixels(glm::floor(glm::max(one, other))), Pixels(0), last);
            bool inked = false, opaque = true;
            for (Pixels cell = from; cell.y <= to.y; ++cell.y) {
                for (cell.x = from.x; cell.x <= to.x; ++cell.x) {
                    const Cover cover = region.CellCover(cell);
                    inked |= cover != Cover::Clear;
                    opaque &= cover == Cover::Opaque;
                }
            }
            covers_[static_cast<size_t>((row - span.bottom) * span.width() + column - span.left)] =
                opaque  ? Cover::Opaque
                : inked ? Cover::Partial
                        : Cover::Clear;
        }
    }
}

void Batch::Draw(const Quad& quad) {
    SDL_Texture* page = quad.region ? quad.region->page : nullptr;
    if (page != page_) Flush();
    page_ = page;
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(quad.corners[corner]);
    cost_.overdraw += AreaWithin(quad.corners, view_);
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
