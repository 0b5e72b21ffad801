#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace ember {

class Body;

/// A box or a circle that follows its object. The object's layer says what it meets.
class Shape : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The upright box around it, in the world.
    Box bounds() const;
    bool Overlaps(const Shape& other) const;

    Vec2 size{};
    /// If above 0, it is a circle.
    float radius = 0;
    /// From the object to its centre.
    Vec2 offset{};
};

/// A shape that things pass through, and that reports them to the components of both objects.
class Volume final : public Shape {};

/// Beside a `Collider`, makes it solid only from above.
class OneWay final : public Component {
public:
    static void Describe(Description& type);

    /// If unset the platform is solid from every side, and can't be dropped through.
    bool oneWay = true;
};

/// A solid shape: ground, or the substance of the `Body` on the same object. A box is always upright, however its
/// object is turned.
class Collider final : public Shape {
public:
    static void Describe(Description& type);
    void OnEnable() override;
    void OnDisable() override;

    float friction = 0.2f;
    /// The fraction of its speed that it keeps in a bounce.
    float bounce = 0;

private:
    friend class Solver;

    b2Body* twin_ = nullptr;
    Ref<Body> body_;
    Ref<OneWay> oneWay_;
    Box placed_;  // Where its twin stands.
    Box before_;  // Where it stood before this step's `OnStep`.
    bool grounded_ = false;
};

}  // namespace ember
