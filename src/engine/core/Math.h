#pragma once

#include <glm/gtc/quaternion.hpp>

namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};
/// Half a turn about y: how a thing faces left.
inline constexpr Quat kTurnedAbout{0, 0, 1, 0};

/// The rotation `Ry * Rx * Rz`, in degrees. Forward is +z, so (0, 90, 0) looks along +x.
Quat Euler(float x, float y, float z);
/// A counter-clockwise turn in the plane of the screen.
Quat Roll(float degrees);
/// The rotation whose forward axis is `direction`, or `otherwise` for a zero direction.
Quat LookRotation(Vec3 direction, Quat otherwise);
/// Turns from `from` toward `to` by a fraction, which is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float fraction);
/// The nearest integer; a half goes to the even neighbour.
int Round(float value);

constexpr Quat Facing(bool right) { return right ? kNoRotation : kTurnedAbout; }
constexpr Vec3 Flat(Vec2 point) { return {point.x, point.y, 0}; }

/// An interval that includes both of its ends.
struct Range {
    float min = 0;
    float max = 0;

    constexpr bool Contains(float value) const { return min <= value && value <= max; }
};

/// An upright rectangle.
struct Box {
    Vec2 min{};
    Vec2 max{};

    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 center() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    bool Overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    bool operator==(const Box&) const = default;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace ember
