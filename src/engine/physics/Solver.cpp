#include "engine/physics/Solver.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Touches.h"

namespace ember {
namespace {

/// At one unit to the metre Box2D would cap speeds at 120 units a second.
constexpr float kUnitsPerMetre = 10;
/// Box2D keeps resting boxes this far from their common surface, so twins are built smaller by as much.
constexpr float kSkin = (b2_polygonRadius - b2_linearSlop / 2) * kUnitsPerMetre;
/// Boxes that share less of an edge than this only graze, as at a seam in the floor.
constexpr float kSeam = 0.3f;
/// How far below the top of a one-way platform the feet may have been and still land on it.
constexpr float kLandingSlack = 0.5f;
constexpr float kStillSpeed = 0.01f;
/// Slower hits than this don't bounce, or a bounce would never die down.
constexpr float kBounceSpeed = 10;
/// The least y of a normal that counts as a floor's.
constexpr float kFloor = 0.7f;

b2Vec2 ToMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
Vec2 ToUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kUnitsPerMetre; }
Collider& Owner(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

/// How long a stretch of an axis two boxes share.
float Shared(const Box& one, const Box& other, int axis) {
    return std::min(one.max[axis], other.max[axis]) - std::max(one.min[axis], other.min[axis]);
}

/// Points from the contact's first fixture to its second.
Vec2 Normal(const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return {manifold.normal.x, manifold.normal.y};
}

/// Box2D's pools grow on demand and never shrink. Heaping bodies up once, and clearing them away, keeps that out of
/// play.
void GrowPools(b2World& world) {
    constexpr int kHeaps = 4, kBodiesInHeap = 64, kDynamicInHeap = 2;
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    for (int i = 0; i < kHeaps * kBodiesInHeap; ++i) {
        b2BodyDef body;
        body.type = i % kBodiesInHeap < kDynamicInHeap ? b2_dynamicBody : b2_staticBody;
        body.position.x = static_cast<float>(i / kBodiesInHeap * 10);
        world.CreateBody(&body)->CreateFixture(&box, 1);
    }
    world.Step(0, 0, 0);
    while (b2Body* body = world.GetBodyList()) world.DestroyBody(body);
}

}  // namespace

class Solver::Rules final : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = Owner(contact->GetFixtureA());
        const Collider& b = Owner(contact->GetFixtureB());
        const Vec2 normal = Normal(*contact);
        const bool wall = std::abs(normal.y) < kFloor;
        const auto now = [](const Collider& c) {
            return Box::Around(ToUnits(c.twin_->GetPosition()), c.placed_.size());
        };
        const bool grazing = a.radius == 0 && b.radius == 0 && Shared(now(a), now(b), wall) < kSeam;
        contact->SetEnabled(!grazing && Stops(a, b, normal) && Stops(b, a, -normal));
        contact->SetFriction(wall ? 0 : b2MixFriction(a.friction, b.friction));
        // A travelling platform's twin has no velocity, so bounces on one that sinks would never die down.
        const auto travels = [](const Collider& c) { return !Simulated(c) && c.placed_.min != c.before_.min; };
        contact->SetRestitution(travels(a) || travels(b) ? 0 : b2MixRestitution(a.bounce, b.bounce));
    }
};

Solver::Solver(std::span<const uint32_t> collides)
    : collides_(collides),
      rules_(std::make_unique<Rules>()),
      world_(std::make_unique<b2World>(ToMetres({0, -Body::kGravity}))) {
    GrowPools(*world_);
    world_->SetAllowSleeping(false);
    world_->SetContactListener(rules_.get());
    colliders_.reserve(512);
    obstacles_.reserve(512);
}

Solver::~Solver() = default;

void Solver::Add(Collider& collider) {
    collider.before_ = collider.bounds();
    colliders_.push_back(&collider);
}

void Solver::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    if (collider.twin_) world_->DestroyBody(std::exchange(collider.twin_, nullptr));
}

bool Solver::Simulated(const Collider& collider) {
    return collider.body_ && collider.body_->live() && collider.body_->bodyType == BodyType::Dynamic;
}

bool Solver::Thin(const Collider& collider) { return collider.oneWay_ && collider.oneWay_->oneWay; }

// Whether `one`, which may be a one-way platform, stops `other`, which lies along `normal` from it.
bool Solver::Stops(const Collider& one, const Collider& other, Vec2 normal) {
    if (!Thin(one) || !other.body_) return true;
    // A rising platform also catches what rises more slowly.
    const float rise = std::max(one.placed_.max.y - one.before_.max.y, 0.f) / Time::kStep;
    return normal.y > kFloor && other.before_.min.y >= one.before_.max.y - kLandingSlack &&
           other.body_->velocity.y <= rise + kStillSpeed && !other.body_->dropThrough;
}

void Solver::BeginStep() {
    for (Collider* collider : colliders_) collider->before_ = collider->bounds();
}

void Solver::EndStep(Touches& contacts) {
    obstacles_.clear();
    for (Collider* collider : colliders_) {
        if (Simulated(*collider)) continue;
        Place(*collider);
        if (!Thin(*collider)) obstacles_.push_back(collider);
    }
    for (Collider* collider : colliders_) {
        if (!Simulated(*collider)) continue;
        if (collider->twin_) Sweep(*collider);
        Place(*collider);
        Push(*collider);
    }
    world_->Step(Time::kStep, 6, 3);
    for (Collider* collider : colliders_) {
        if (Simulated(*collider)) Pull(*collider);
    }
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider& a = Owner(contact->GetFixtureA());
        Collider& b = Owner(contact->GetFixtureB());
        const float up = Normal(*contact).y;
        if (std::abs(up) > kFloor) (up > 0 ? b : a).grounded_ = true;
        contacts.Add(a.object(), b.object());
    }
}

void Solver::Place(Collider& collider) {
    const b2BodyType type = Simulated(collider) ? b2_dynamicBody : b2_staticBody;
    const Box box = collider.bounds();
    if (collider.twin_ && type == b2_staticBody && collider.twin_->GetType() == type && box == collider.placed_) return;

    const bool resized = glm::length(box.size() - collider.placed_.size()) > kSkin;
    if (!collider.twin_ || resized) Rebuild(collider, box);
    collider.twin_->SetType(type);
    collider.twin_->SetTransform(ToMetres(box.center()), 0);
    collider.placed_ = box;
}

void Solver::Rebuild(Collider& collider, const Box& box) {
    if (collider.twin_) world_->DestroyBody(collider.twin_);
    b2BodyDef body;
    body.position = ToMetres(box.center());
    body.fixedRotation = collider.radius == 0;
    body.angularDamping = 2;  // Stands in for rolling resistance, so that coins come to rest.
    collider.twin_ = world_->CreateBody(&body);

    const b2Vec2 half = ToMetres(glm::max(box.size() / 2.f - kSkin, kSkin));
    b2PolygonShape polygon;
    polygon.SetAsBox(half.x, half.y);
    b2CircleShape circle;
    circle.m_radius = half.x + kSkin / kUnitsPerMetre;

    b2FixtureDef fixture;
    fixture.shape = collider.radius > 0 ? static_cast<b2Shape*>(&circle) : &polygon;
    fixture.density = 1;
    fixture.restitution = collider.bounce;
    fixture.restitutionThreshold = kBounceSpeed / kUnitsPerMetre;
    fixture.filter.categoryBits = static_cast<uint16_t>(1u << collider.object().layer());
    fixture.filter.maskBits = static_cast<uint16_t>(collides_[collider.object().layer()]);
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.twin_->CreateFixture(&fixture);
}

void Solver::Sweep(Collider& collider) {
    const Vec2 wanted = collider.bounds().center() - collider.before_.center();
    Vec2 allowed{};
    for (const int axis : {1, 0}) {
        const Box from{collider.before_.min + allowed, collider.before_.max + allowed};
        if (wanted[axis] != 0) allowed[axis] = Travel(collider, from, axis, wanted[axis]);
    }
    if (allowed != wanted) collider.object().Move(Flat(allowed - wanted));
}

// How much of a move along one axis is free.
float Solver::Travel(const Collider& mover, const Box& box, int axis, float wanted) const {
    float room = std::abs(wanted);
    for (const Collider* obstacle : obstacles_) {
        const Collider& other = *obstacle;
        if (Shared(box, other.placed_, 1 - axis) < kSeam) continue;
        if (!(collides_[mover.object().layer()] >> other.object().layer() & 1)) continue;
        const float gap =
            wanted > 0 ? other.placed_.min[axis] - box.max[axis] : box.min[axis] - other.placed_.max[axis];
        const bool ahead = (other.placed_.center()[axis] - box.center()[axis]) * wanted > 0;
        if (ahead) room = std::clamp(gap, 0.f, room);
    }
    return std::copysign(room, wanted);
}

void Solver::Push(Collider& collider) {
    Body& body = *collider.body_;
    if (std::exchange(collider.grounded_, false)) body.velocity.x /= 1 + body.groundDrag * Time::kStep;
    collider.twin_->SetLinearVelocity(ToMetres(body.velocity));
    collider.twin_->SetAngularVelocity(collider.radius > 0 ? glm::radians(body.angularVelocity) : 0);
    collider.twin_->SetGravityScale(body.gravityScale);
}

void Solver::Pull(Collider& collider) {
    Body& body = *collider.body_;
    Object& object = collider.object();
    const b2Body& twin = *collider.twin_;
    const auto settled = [](float speed) { return std::abs(speed) < kStillSpeed ? 0 : speed; };
    const Vec2 velocity = ToUnits(twin.GetLinearVelocity());
    body.velocity = {settled(velocity.x), settled(velocity.y)};
    body.angularVelocity = settled(glm::degrees(twin.GetAngularVelocity()));
    body.solved_ = true;

    object.Move(Flat(ToUnits(twin.GetPosition() - ToMetres(collider.placed_.center()))));
    if (twin.GetAngle() != 0) {
        object.SetRotation(glm::normalize(Roll(glm::degrees(twin.GetAngle())) * object.rotation()));
    }
    collider.placed_ = collider.bounds();
}

}  // namespace ember
