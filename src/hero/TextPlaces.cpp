#include "hero/TextPlaces.h"

#include <algorithm>

namespace ember {
namespace {

/// A place is held until its text has risen clear of the next one there. A text covers about this box, places are
/// side by side, a little wider apart and each a little higher than the last, and past the last texts may overlap.
constexpr float kHold = 0.3f, kSpacing = 9, kStep = 1.5f;
constexpr Vec2 kText{8, 3.5f};
constexpr int kPlaces = 5;

/// Right, left, then further right and left.
Vec3 Offset(int place) {
    const float aside = static_cast<float>((place + 1) / 2) * (place % 2 ? 1.f : -1.f);
    return {aside * kSpacing, static_cast<float>(place) * kStep, 0};
}

}  // namespace

Vec3 TextPlaces::Place(Vec3 at) {
    const auto free = [&](Vec3 shown) {
        return std::ranges::none_of(held_, [&](const Held& text) {
            return std::abs(text.shown.x - shown.x) < kText.x && std::abs(text.shown.y - shown.y) < kText.y;
        });
    };
    int place = 0;
    while (place < kPlaces - 1 && !free(at + Offset(place))) ++place;
    const Vec3 shown = at + Offset(place);
    held_.push_back({shown, kHold});
    return shown;
}

void TextPlaces::Age(float dt) {
    for (Held& text : held_) text.left -= dt;
    std::erase_if(held_, [](const Held& text) { return text.left <= 0; });
}

}  // namespace ember
