#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

/// A kinematic body keeps its velocity and feels nothing; a dynamic one falls and is stopped by colliders.
enum class BodyType { Dynamic, Kinematic };
constexpr auto Words(BodyType) { return std::to_array<std::string_view>({"dynamic", "kinematic"}); }

/// Moves its object by a velocity. With a `Collider` on the same object it collides; without one it flies through
/// everything. Disable it to stop the simulation.
///
/// Moving a dynamic, colliding body during `OnStep` is a swept shift: it stops at walls, slides along them and leaves
/// the velocity alone. A move made anywhere else is a teleport.
class Body final : public Component {
public:
    /// Units a second, squared.
    static constexpr float kGravity = 200;

    static void Describe(Description& type);
    void OnEnable() override;
    void OnDisable() override;

    BodyType bodyType = BodyType::Dynamic;
    Vec2 velocity{};
    /// Degrees a second, counter-clockwise. A box that collides never turns.
    float angularVelocity = 0;
    float gravityScale = 1;
    /// The fraction of its horizontal speed that it loses each second while it stands on something.
    float groundDrag = 0;
    /// Falls through one-way platforms.
    bool dropThrough = false;
    /// Points its right axis along its flight, like an arrow.
    bool faceVelocity = false;

private:
    friend class Physics;
    friend class Solver;

    void Fly();

    bool solved_ = false;  // The solver moved it in this step.
};

}  // namespace ember
