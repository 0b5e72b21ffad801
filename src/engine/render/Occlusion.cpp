#include "engine/render/Occlusion.h"

#include <algorithm>

namespace ember {
namespace {

/// Lets a rectangle that rounding has moved by a hair still count as covering a whole square.
constexpr float kSlack = 1e-3f;
/// Shown squares in a row with no more than so many others between them are drawn as one part: what lies between is
/// clear or hidden anyway, and each part costs the driver memory and setting up.
constexpr int kMostBridged = 8;
/// A rectangle of which cutting would leave this much is drawn whole, for the same reason.
constexpr float kWorthCutting = 0.9f;

}  // namespace

void Occlusion::Begin(Vec2 view) {
    columns_ = static_cast<int>(std::ceil(view.x / kSquare));
    lines_ = static_cast<int>(std::ceil(view.y / kSquare));
    words_ = (columns_ + kBits - 1) / kBits;
    rows_.assign(static_cast<size_t>(words_ * lines_), 0);
}

Occlusion::Span Occlusion::Touched(const Box& box) const {
    const auto square = [](float at) { return static_cast<int>(std::floor(at / kSquare)); };
    return {std::max(square(box.min.x), 0), std::min(square(box.max.x) + 1, columns_), std::max(square(box.min.y), 0),
            std::min(square(box.max.y) + 1, lines_)};
}

std::span<const Box> Occlusion::Shown(const Box& box, const Span& span, std::span<const Cover> covers) {
    shown_.clear();
    const auto corner = [&](int column, int row) {
        return Vec2{std::clamp(static_cast<float>(column * kSquare), box.min.x, box.max.x),
                    std::clamp(static_cast<float>(row * kSquare), box.min.y, box.max.y)};
    };
    bool whole = true;
    below_.clear();
    for (int row = span.bottom; row < span.top; ++row) {
        const Cover* cover = &covers[static_cast<size_t>((row - span.bottom) * span.width())];
        const auto shows = [&](int column) {
            return cover[column - span.left] != Cover::Clear && !Hidden(column, row);
        };
        row_.clear();
        for (int column = span.left; column < span.right;) {
            if (!shows(column)) {
                whole = false;
                ++column;
                continue;
            }
            const int left = column;
            for (int gap = 0; column + gap < span.right && gap <= kMostBridged;) {
                if (shows(column + gap)) {
                    column += gap + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            const Box part{corner(left, row), corner(column, row + 1)};
            const auto same =
                std::ranges::find_if(below_, [&](const Run& run) { return run.left == left && run.right == column; });
            if (same == below_.end()) {
                row_.push_back({left, column, shown_.size()});
                shown_.push_back(part);
            } else {
                row_.push_back(*same);
                shown_[same->part].max = part.max;
            }
        }
        std::swap(below_, row_);
    }
    float area = 0;
    for (const Box& part : shown_) area += part.size().x * part.size().y;
    if (whole || area >= kWorthCutting * box.size().x * box.size().y) shown_.assign(1, box);
    return shown_;
}

void Occlusion::Hide(const Box& box, const Span& span, std::span<const Cover> covers) {
    const auto inner = [](float at) { return static_cast<int>(std::ceil(at / kSquare - kSlack)); };
    const auto outer = [](float at) { return static_cast<int>(std::floor(at / kSquare + kSlack)); };
    const int left = std::max(inner(box.min.x), span.left), right = std::min(outer(box.max.x), span.right);
    for (int row = std::max(inner(box.min.y), span.bottom); row < std::min(outer(box.max.y), span.top); ++row) {
        const Cover* cover = &covers[static_cast<size_t>((row - span.bottom) * span.width())];
        Word* words = &rows_[static_cast<size_t>(row * words_)];
        for (int column = left; column < right; ++column) {
            if (cover[column - span.left] == Cover::Opaque) words[column / kBits] |= Word{1} << (column % kBits);
        }
    }
}

}  // namespace ember
