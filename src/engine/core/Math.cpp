/*
 * Builds and blends rotations with glm and rounds floats to integers, guarding the inputs that
 * would break the arithmetic.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace ember {

Quat Euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), Vec3{0, 1, 0}) * glm::angleAxis(glm::radians(x), Vec3{1, 0, 0}) * Roll(z);
}

Quat Roll(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1}); }

Quat LookRotation(Vec3 direction, Quat otherwise) {
    const float length = glm::length(direction);
    if (length < 1e-5f) return otherwise;
    const Vec3 forward = direction / length;
    // An up vector parallel to `forward` spans no plane with it, so z replaces y close to the
    // vertical.
    const bool vertical = std::abs(forward.y) > 0.9999f;
    return glm::normalize(glm::quatLookAtLH(forward, vertical ? Vec3{0, 0, 1} : Vec3{0, 1, 0}));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.f, 1.f)));
}

// The clamp keeps the result within `int`: 3e9 gives 2000000000.
int Round(float value) { return static_cast<int>(std::lrint(std::clamp(value, -2e9f, 2e9f))); }

}  // namespace ember
