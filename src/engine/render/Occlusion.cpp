#include "engine/render/Occlusion.h"

namespace ember {

namespace {

/// Lets a rectangle that rounding has moved by a hair still count as covering a whole square.
constexpr float kSlack = 1e-3f;
/// Shown squares in a row with no more than so many others between them are drawn as one piece: what lies between
/// is clear or hidden anyway, and each piece costs the driver memory and setting up.
constexpr int kMostBridged = 8;
/// A run whose ends lie within so many squares of where those of a piece above it began goes on in that piece, which
/// widens to take it: a drawing's outline steps a little from row to row, and each row a piece of its own would cost
/// the driver more than the few clear or hidden squares drawn. A piece then reaches at most twice this beyond its run
/// in any row, and the runs of a row lie more than `kMostBridged` apart, so pieces still can't meet.
constexpr int kMostWidened = 1;
static_assert(4 * kMostWidened <= kMostBridged);
/// A rectangle of which cutting would leave this much is drawn whole, for the same reason.
constexpr float kWorthCutting = 0.9f;

/// `at` rounded down, or up, within `least` and `most`, which are at least 0: then truncating rounds down.
int Rounded(float at, int least, int most, bool up) {
    const float kept = std::clamp(at, static_cast<float>(least), static_cast<float>(most));
    const int down = static_cast<int>(kept);
    return up && static_cast<float>(down) < kept ? down + 1 : down;
}

}  // namespace

void Occlusion::Begin(Vec2 view) {
    columns_ = static_cast<int>(std::ceil(view.x / kSquare));
    rows_ = static_cast<int>(std::ceil(view.y / kSquare));
    words_ = bits::WordsFor(columns_);
    hidden_.assign(static_cast<size_t>(words_ * rows_), 0);
    for (std::vector<Word>* mask : {&spanned_, &inner_, &inked_, &opaque_, &shows_}) mask->resize(words_);
}

Occlusion::Span Occlusion::Touched(const Box& box) const {
    const Vec2 min = box.min / float{kSquare}, max = box.max / float{kSquare};
    return {Rounded(min.x, 0, columns_, false), Rounded(max.x, 0, columns_, true), Rounded(min.y, 0, rows_, false),
            Rounded(max.y, 0, rows_, true)};
}

void Occlusion::Start(const Box& box, const Span& span, bool hides) {
    box_ = box;
    span_ = span;
    hides_ = hides;
    whole_ = true;
    firstWord_ = span.left / bits::kBits;
    endWord_ = (span.right - 1) / bits::kBits + 1;
    // The squares that lie wholly within the box.
    const Vec2 min = box.min / float{kSquare} - kSlack, max = box.max / float{kSquare} + kSlack;
    within_ = {Rounded(min.x, span.left, span.right, true), Rounded(max.x, span.left, span.right, false),
               Rounded(min.y, span.top, span.bottom, true), Rounded(max.y, span.top, span.bottom, false)};
    for (int word = firstWord_; word < endWord_; ++word) spanned_[word] = inner_[word] = 0;
    bits::Set(spanned_.data(), span.left, span.right);
    bits::Set(inner_.data(), within_.left, within_.right);
    pieces_.clear();
    above_.clear();
    continues_ = false;
}

bool Occlusion::Open(int row) {
    const Word* hidden = Hidden(row);
    Word open = 0;
    for (int word = firstWord_; word < endWord_; ++word) open |= spanned_[word] & ~hidden[word];
    if (open != 0) return true;
    whole_ = false;
    above_.clear();
    continues_ = false;
    return false;
}

void Occlusion::Close(int row) {
    Word* hidden = Hidden(row);
    bool same = continues_;
    for (int word = firstWord_; word < endWord_; ++word) {
        const Word shows = inked_[word] & spanned_[word] & ~hidden[word];
        whole_ &= shows == spanned_[word];
        same &= shows == shows_[word];
        shows_[word] = shows;
    }
    continues_ = true;
    if (same) {  // Each piece of the row above goes on down.
        const float bottom = Corner(span_.left, row + 1).y;
        for (const Run& run : above_) pieces_[run.piece].max.y = bottom;
    } else {
        Divide(row);
    }
    if (hides_ && within_.top <= row && row < within_.bottom) {
        for (int word = firstWord_; word < endWord_; ++word) hidden[word] |= opaque_[word] & inner_[word];
    }
}

void Occlusion::Divide(int row) {
    const Word* shows = shows_.data();
    const int end = span_.right;
    row_.clear();
    // The runs of both rows go from left to right.
    auto above = above_.begin();
    for (int left = bits::NextSet(shows, span_.left, end); left < end;) {
        int right = bits::NextClear(shows, left, end);
        for (int next; (next = bits::NextSet(shows, right, end)) < end && next - right <= kMostBridged;) {
            right = bits::NextClear(shows, next, end);
        }
        const Box piece{Corner(left, row), Corner(right, row + 1)};
        while (above != above_.end() && above->right + kMostWidened < right) ++above;
        if (above != above_.end() && std::abs(above->left - left) <= kMostWidened &&
            std::abs(above->right - right) <= kMostWidened) {
            row_.push_back(*above);
            Box& grown = pieces_[above->piece];
            grown = {glm::min(grown.min, piece.min), glm::max(grown.max, piece.max)};
        } else {
            row_.push_back({left, right, pieces_.size()});
            pieces_.push_back(piece);
        }
        left = bits::NextSet(shows, right, end);
    }
    std::swap(above_, row_);
}

bool Occlusion::Shows(const Span& span) {
    for (int row = span.top; row < span.bottom; ++row) {
        if (bits::NextClear(Hidden(row), span.left, span.right) < span.right) return true;
    }
    return false;
}

std::span<const Box> Occlusion::Finish() {
    float area = 0;
    for (const Box& piece : pieces_) area += piece.size().x * piece.size().y;
    if (whole_ || area >= kWorthCutting * box_.size().x * box_.size().y) pieces_.assign(1, box_);
    return pieces_;
}

Vec2 Occlusion::Corner(int column, int row) const {
    return {std::clamp(static_cast<float>(column * kSquare), box_.min.x, box_.max.x),
            std::clamp(static_cast<float>(row * kSquare), box_.min.y, box_.max.y)};
}

}  // namespace ember
