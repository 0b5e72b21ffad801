/*
 * Finishes a physics step for the enabled bodies and shapes, and answers ray casts between steps.
 * The solver goes first and marks the bodies it moved; the others then fly, and overlaps are
 * sought where everything has come to rest. Hooks are called last, when contacts and overlaps are
 * both gathered. Ray casts read the bounds that the overlap search stored, or those a shape had
 * when it was added.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>

#include "engine/Game.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

/// How far along a ray it first is inside a box.
std::optional<float> Reach(Vec2 origin, Vec2 direction, const Box& box) {
    // Starting at 0 leaves out what lies behind the origin, and gives 0 when the origin is inside
    // the box.
    Range inside{0, std::numeric_limits<float>::max()};
    for (const int axis : {0, 1}) {
        const Range slab{box.min[axis] - origin[axis], box.max[axis] - origin[axis]};
        // A ray parallel to this slab is within it everywhere or nowhere, and dividing by 0 could
        // give NaN.
        if (direction[axis] == 0) {
            if (!slab.Contains(0)) return std::nullopt;
            continue;
        }
        // A negative direction meets the far side first: a slab from -4 to -2 along -1 gives 4 and
        // 2, which must be swapped.
        const auto [enter, leave] = std::minmax({slab.min / direction[axis], slab.max / direction[axis]});
        inside = {std::max(inside.min, enter), std::min(inside.max, leave)};
    }
    return inside.min <= inside.max ? std::optional(inside.min) : std::nullopt;
}

}  // namespace

// The solver is built from `settings_`, which therefore has to stay declared before it.
Physics::Physics(Scene& scene)
    : settings_(scene.game().content.settings()),
      solver_(settings_.collides),
      contacts_(scene, &Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd,
                &ComponentType::staysInContact),
      overlaps_(scene, &Component::OnVolumeEnter, &Component::OnVolumeStay, &Component::OnVolumeLeave,
                &ComponentType::staysInVolume) {
    bodies_.reserve(256);
    shapes_.reserve(1024);
}

void Physics::Add(Shape& shape) {
    const int layer = shape.object().layer();
    const bool solid = dynamic_cast<Collider*>(&shape) != nullptr;
    shapes_.push_back({shape.bounds(), 1u << layer, settings_.reports[layer], solid, &shape});
}

void Physics::Remove(Shape& shape) {
    const auto entry = std::ranges::find(shapes_, &shape, &Entry::shape);
    const Object& object = shape.object();
    // Contacts come from colliders alone, so removing a volume leaves them be.
    if (entry->solid) contacts_.Withdraw(object);
    // While the object has another shape, the next step finds out what it still touches.
    const Shape* other = entry->solid ? static_cast<Shape*>(object.Get<Volume>()) : object.Get<Collider>();
    if (!other || !other->live()) overlaps_.Withdraw(object);
    shapes_.erase(entry);
}

void Physics::EndStep() {
    solver_.EndStep(contacts_);
    for (Body* body : bodies_) {
        // Clearing the mark here lets a body fly in the next step if its collider is gone by then.
        if (!std::exchange(body->solved_, false)) body->Fly();
    }
    FindOverlaps();
    // A hook may disable an object whose overlap was just found; `Withdraw` then drops that pair
    // before the overlaps are reported.
    contacts_.Report();
    overlaps_.Report();
}

// Levels are long and low, so a sweep along x meets few false candidates; and from one step to the next the order
// hardly changes, so an insertion sort keeps it in linear time.
void Physics::FindOverlaps() {
    for (size_t i = 0; i < shapes_.size(); ++i) {
        PrefetchAhead(
            i, shapes_.size(), [this](size_t j) { return shapes_[j].shape; },
            [](const Shape* shape) { return &shape->object(); });
        shapes_[i].bounds = shapes_[i].shape->bounds();
        // The entries before `i` have fresh bounds and are in order, so the new one sinks to its
        // place among them.
        for (size_t j = i; j > 0 && shapes_[j].bounds.min.x < shapes_[j - 1].bounds.min.x; --j) {
            std::swap(shapes_[j], shapes_[j - 1]);
        }
    }
    for (auto one = shapes_.begin(); one != shapes_.end(); ++one) {
        // Sorted left edges end the search early: for a shape from 0 to 3, an entry that starts at
        // 5 rules out those after it.
        for (auto other = one + 1; other != shapes_.end() && other->bounds.min.x <= one->bounds.max.x; ++other) {
            // Two solid shapes are left to the solver, which lists them as contacts.
            if (!(one->reports & other->layerBit) || (one->solid && other->solid)) continue;
            if (!one->bounds.Overlaps(other->bounds) || &one->shape->object() == &other->shape->object()) continue;
            // An object with a collider and a volume can add the same pair twice; `Touches` merges
            // them.
            if (one->shape->Overlaps(*other->shape)) overlaps_.Add(one->shape->object(), other->shape->object());
        }
    }
}

std::optional<RayHit> Physics::CastRay(Vec2 origin, Vec2 direction, Name layer) const {
    // At unit length, the result of `Reach` is a distance in units.
    direction = glm::normalize(direction);
    std::optional<RayHit> nearest;
    for (const Entry& entry : shapes_) {
        const std::optional<float> distance = Reach(origin, direction, entry.bounds);
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        if (Name(settings_.layers[entry.shape->object().layer()]) != layer) continue;
        nearest = {origin + direction * *distance, *distance};
    }
    return nearest;
}

}  // namespace ember
