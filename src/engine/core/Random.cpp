/*
 * Draws numbers from a 64-bit state, unless fixed draws are queued, which are used up first and
 * ignore the bounds.
 */
#include "engine/core/Random.h"

namespace ember {

int Random::Integer(int min, int max) {
    if (!fixed_.empty()) return static_cast<int>(TakeFixed());
    // An empty interval returns `min` without advancing the stream.
    return max > min ? min + static_cast<int>(Next() % static_cast<uint64_t>(max - min)) : min;
}

float Random::Real(float min, float max) {
    if (!fixed_.empty()) return TakeFixed();
    constexpr float kLargest24Bit = 0xffffff;
    // 24 bits fit a float exactly, so the fraction reaches both 0 and 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest24Bit);
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::TakeFixed() {
    const float draw = fixed_.back();
    fixed_.pop_back();
    return draw;
}

}  // namespace ember
