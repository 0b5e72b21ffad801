#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace ember {

class Collider;
class Touches;

/// Keeps colliders out of each other. Each has a twin in a Box2D world, which is told of the game's changes before a
/// step and asked for its own afterwards.
class Solver {
public:
    explicit Solver(std::span<const uint32_t> collides);
    ~Solver();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Notes where everything is, so that what moves from here on counts as a shift.
    void BeginStep();
    /// Sweeps the shifts, simulates a step and lists the contacts.
    void EndStep(Touches& contacts);

private:
    class Rules;

    static bool Simulated(const Collider& collider);
    static bool Thin(const Collider& collider);
    static bool Stops(const Collider& one, const Collider& other, Vec2 normal);
    void Place(Collider& collider);
    void Rebuild(Collider& collider, const Box& box);
    void Sweep(Collider& collider);
    float Travel(const Collider& mover, const Box& box, int axis, float wanted) const;
    static void Push(Collider& collider);
    static void Pull(Collider& collider);

    std::span<const uint32_t> collides_;
    std::unique_ptr<Rules> rules_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_;
    std::vector<const Collider*> obstacles_;  // What stops a shift in this step. A level has only dozens.
};

}  // namespace ember
