/*
 * Keeps the poses of a tree's active objects in a list ordered by serial, and blends each with the
 * object's present pose for a frame that falls between ticks.
 */
#include "engine/render/Motion.h"

#include <algorithm>

namespace ember {

void Motion::Remember(const Object& root) {
    Forget();
    Note(root);
    // `PoseOf` finds entries by binary search, which needs this order.
    if (!std::ranges::is_sorted(before_, {}, &Entry::serial)) std::ranges::sort(before_, {}, &Entry::serial);
}

void Motion::Note(const Object& object) {
    if (!object.active()) return;
    before_.push_back({object.serial(), Affine::Of(object.pose())});
    for (const Object* child = object.firstChild(); child; child = child->nextSibling()) Note(*child);
}

Affine Motion::PoseOf(const Object& object, float lag, float farthestMove) const {
    const Affine now = Affine::Of(object.pose());
    const auto found = std::ranges::lower_bound(before_, object.serial(), {}, &Entry::serial);
    if (found == before_.end() || found->serial != object.serial()) return now;
    const Affine& then = found->pose;
    // Determinants of opposite sign mean that the object was mirrored, and a negative dot product
    // that it turned by more than a quarter. Blending either would squash it on the way.
    const bool turnedAbout = then.determinant() * now.determinant() < 0 || glm::dot(then.x, now.x) < 0;
    if (turnedAbout || glm::distance(then.origin, now.origin) > farthestMove) return now;
    const auto rewind = [lag](Vec2 from, Vec2 to) { return to + (from - to) * lag; };
    return {rewind(then.x, now.x), rewind(then.y, now.y), rewind(then.origin, now.origin)};
}

}  // namespace ember
