#include "engine/render/Occlusion.h"

#include <algorithm>

namespace ember {
namespace {

/// Lets a rectangle that a transform has turned by a tiny fraction still count as covering a whole pixel.
constexpr float kSlack = 1e-3f;

}  // namespace

void Occlusion::Begin(Vec2 view) {
    columns_ = static_cast<int>(std::ceil(view.x / kSquare));
    lines_ = static_cast<int>(std::ceil(view.y / kSquare));
    words_ = (columns_ + kBits - 1) / kBits;
    rows_.assign(static_cast<size_t>(words_) * static_cast<size_t>(lines_), 0);
}

Occlusion::Span Occlusion::Touched(const Box& box) const {
    const auto square = [](float at) { return static_cast<int>(std::floor(at / kSquare)); };
    return {std::max(square(box.min.x), 0), std::min(square(box.max.x) + 1, columns_), std::max(square(box.min.y), 0),
            std::min(square(box.max.y) + 1, lines_)};
}

std::span<const Box> Occlusion::Shown(const Box& box) {
    shown_.clear();
    const Span span = Touched(box);
    const auto corner = [&](int column, int row) {
        return Vec2{std::clamp(static_cast<float>(column * kSquare), box.min.x, box.max.x),
                    std::clamp(static_cast<float>(row * kSquare), box.min.y, box.max.y)};
    };
    below_.clear();
    bool anyHidden = false;
    for (int row = span.bottom; row < span.top; ++row) {
        row_.clear();
        for (int column = span.left; column < span.right;) {
            if (Hidden(column, row)) {
                anyHidden = true;
                ++column;
                continue;
            }
            const int left = column;
            while (column < span.right && !Hidden(column, row)) ++column;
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
    if (!anyHidden) shown_.assign(1, box);
    return shown_;
}

void Occlusion::Hide(const Box& box) {
    const auto inner = [](float at) { return static_cast<int>(std::ceil(at / kSquare - kSlack)); };
    const auto outer = [](float at) { return static_cast<int>(std::floor(at / kSquare + kSlack)); };
    const int left = std::max(inner(box.min.x), 0), right = std::min(outer(box.max.x), columns_);
    for (int row = std::max(inner(box.min.y), 0); row < std::min(outer(box.max.y), lines_); ++row) {
        Word* words = &rows_[static_cast<size_t>(row) * static_cast<size_t>(words_)];
        for (int column = left; column < right; ++column) words[column / kBits] |= Word{1} << (column % kBits);
    }
}

}  // namespace ember
