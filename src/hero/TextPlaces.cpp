#include "hero/TextPlaces.h"

#include <algorithm>

namespace ember {
namespace {

/// A text covers about this box. It rises at a steady speed, as hero/floating_text does, and covers nothing once it has
/// mostly faded. Places are side by side, a little wider apart and each a little higher than the last.
constexpr Vec2 kText{8, 3.5f};
constexpr float kRise = 100.f / 12 / 0.8f, kSeen = 0.65f;
constexpr float kSpacing = 9, kStep = 1.5f;
constexpr int kPlaces = 5;

/// Right, left, then further right and left.
Vec3 Offset(int place) {
    const float aside = static_cast<float>((place + 1) / 2) * (place % 2 ? 1.f : -1.f);
    return {aside * kSpacing, static_cast<float>(place) * kStep, 0};
}

}  // namespace

Vec3 TextPlaces::Place(Vec3 at) {
    // How far apart in height a text there would stand from the nearest that it would overlap. As all rise alike, that
    // stays so.
    const auto clearance = [&](Vec3 spot) {
        float nearest = kText.y;
        for (const Held& text : held_) {
            if (std::abs(text.at.x - spot.x) < kText.x) nearest = std::min(nearest, std::abs(text.at.y - spot.y));
        }
        return nearest;
    };
    // The first free place or, if there is none, the one that is overlapped least.
    Vec3 shown = at + Offset(0);
    float clear = clearance(shown);
    for (int place = 1; place < kPlaces && clear < kText.y; ++place) {
        const Vec3 candidate = at + Offset(place);
        if (const float candidateClear = clearance(candidate); candidateClear > clear) {
            shown = candidate;
            clear = candidateClear;
        }
    }
    held_.push_back({shown, kSeen});
    return shown;
}

void TextPlaces::Age(float dt) {
    for (Held& text : held_) {
        text.at.y += kRise * dt;
        text.left -= dt;
    }
    std::erase_if(held_, [](const Held& text) { return text.left <= 0; });
}

}  // namespace ember
