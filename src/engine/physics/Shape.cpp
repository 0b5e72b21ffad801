/*
 * Places boxes and circles in the world, tests whether two overlap, and enters them in the physics
 * while they are enabled. The upright bounds serve sorting, ray casts and the solver's twins,
 * while `Overlaps` follows the true outline. A collider also joins the solver, which gives it a
 * twin.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

namespace ember {
namespace {

/// A shape where it is in the world, in the form that Box2D tests.
struct Outline {
    // Outlines are built in world coordinates, so the test needs no transforms. A circle takes its
    // scaled radius from its bounds: radius 0.5 at scale 2 gives a width of 2 and a radius of 1.
    explicit Outline(const Shape& shape) : round(shape.radius > 0) {
        if (round) {
            const Box bounds = shape.bounds();
            circle.m_p = {bounds.center().x, bounds.center().y};
            circle.m_radius = bounds.size().x / 2;
            return;
        }
        // The overlap test takes any cloud of corners, even of a box that is mirrored or seen edge-on.
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            const Vec2 point = shape.object().pose()(shape.offset + corner * shape.size / 2.f);
            // Writing the corners directly skips `Set`, which would demand a proper convex hull.
            box.m_vertices[box.m_count++] = {point.x, point.y};
        }
    }
    const b2Shape* get() const { return round ? static_cast<const b2Shape*>(&circle) : &box; }

    bool round;
    b2CircleShape circle;
    b2PolygonShape box;
};

// Turned or mirrored about an upright axis, a box still fills its bounds. A circle doesn't, as it
// leaves their corners empty.
bool IsUprightBox(const Shape& shape) {
    const glm::mat3& axes = shape.object().pose().axes;
    return shape.radius == 0 && axes[0].y == 0 && axes[1].x == 0;
}

}  // namespace

void Shape::Describe(Description& type) {
    type.Fields("size", &Shape::size, "radius", &Shape::radius, "offset", &Shape::offset);
}

void Shape::OnLoad(Reader& reader) {
    if (radius <= 0 && (size.x <= 0 || size.y <= 0)) {
        reader.node.Fail("a size or a radius is needed by", reader.node.key);
    }
    if (object().layer() == 0) reader.node.Fail("a shape meets nothing without a layer on", object().name());
}

void Shape::OnEnable() { scene().physics().Add(*this); }
void Shape::OnDisable() { scene().physics().Remove(*this); }

Box Shape::bounds() const {
    const Pose& pose = object().pose();
    // A circle grows with the longer of the two axes. A box adds up what both sides cover: size
    // (4, 2) rolled by 90 degrees gives (0, 4) + (2, 0), so (2, 4).
    const Vec2 extent = radius > 0 ? Vec2(2 * radius * std::max(glm::length(pose.axes[0]), glm::length(pose.axes[1])))
                                   : glm::abs(Vec2(pose.axes[0])) * size.x + glm::abs(Vec2(pose.axes[1])) * size.y;
    return Box::Around(pose(offset), extent);
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsUprightBox(*this) && IsUprightBox(other)) return bounds().Overlaps(other.bounds());
    const b2Transform inPlace({0, 0}, b2Rot(0));
    return b2TestOverlap(Outline(*this).get(), 0, Outline(other).get(), 0, inPlace, inPlace);
}

void OneWay::Describe(Description& type) {
    type.Field("oneWay", &OneWay::oneWay);
    type.Needs<Collider>();
}

void Collider::Describe(Description& type) {
    Shape::Describe(type);
    type.Fields("friction", &Collider::friction, "bounce", &Collider::bounce);
}

void Collider::OnEnable() {
    Shape::OnEnable();
    // The solver asks these two whether the collider is simulated and whether it is one-way. They
    // are looked up at each enabling, so a body that joins later counts from the next one.
    body_ = Get<Body>();
    oneWay_ = Get<OneWay>();
    scene().physics().solver().Add(*this);
}

void Collider::OnDisable() {
    Shape::OnDisable();
    // Destroys the twin, whose fixture holds a bare pointer to this collider.
    scene().physics().solver().Remove(*this);
}

}  // namespace ember
