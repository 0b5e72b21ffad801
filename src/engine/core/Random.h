#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// A stream of random numbers that is the same for the same seed on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    /// An integer in [min, max), or `min` if there is none.
    int Integer(int min, int max);
    /// A real between the bounds, both included.
    float Real(float min, float max);
    float Real(Range range) { return Real(range.min, range.max); }

    /// Makes the next draws, integer or real, return these values.
    void Fix(std::initializer_list<float> draws) { fixed_.assign(std::rbegin(draws), std::rend(draws)); }

private:
    uint64_t Next();
    float TakeFixed();

    uint64_t state_;
    std::vector<float> fixed_;
};

}  // namespace ember
