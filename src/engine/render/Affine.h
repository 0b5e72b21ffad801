#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// A map of the plane: where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine Of(const Pose& pose) { return {pose.axes[0], pose.axes[1], pose.position}; }
    /// Magnifies by `factor` and takes the point `from` to `to`.
    static Affine Zoom(float factor, Vec2 from, Vec2 to = {}) { return {{factor, 0}, {0, factor}, to - from * factor}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// The upright box around what becomes of `box`.
    Box operator()(const Box& box) const {
        return Box::Around((*this)(box.center()), glm::abs(x * box.size().x) + glm::abs(y * box.size().y));
    }
    /// Applies `first`, then this.
    Affine operator*(const Affine& first) const {
        return {x * first.x.x + y * first.x.y, x * first.y.x + y * first.y.y, (*this)(first.origin)};
    }

    /// Whether lines along the axes stay along them, all but for rounding.
    bool upright() const {
        constexpr float kTilt = 1e-6f;
        return std::abs(x.y) <= kTilt * std::abs(x.x) && std::abs(y.x) <= kTilt * std::abs(y.y);
    }
    /// Negative if it mirrors, 0 if it flattens.
    float determinant() const { return x.x * y.y - x.y * y.x; }
    Affine Inverse() const {
        const Affine linear{Vec2{y.y, -x.y} / determinant(), Vec2{-y.x, x.x} / determinant()};
        return {linear.x, linear.y, -linear(origin)};
    }
};

}  // namespace ember
