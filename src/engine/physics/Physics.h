#pragma once

#include <optional>

#include "engine/physics/Solver.h"
#include "engine/physics/Touches.h"

namespace ember {

class Body;
class Shape;
struct Settings;

struct RayHit {
    Vec2 point;
    float distance;
};

/// Moves a scene's bodies and reports which of its shapes touch.
class Physics {
public:
    explicit Physics(Scene& scene);

    /// The nearest shape of a layer along a ray of any length, as of the last step. Shapes count as their `bounds`.
    std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, Name layer) const;

    // For the scene.
    void BeginStep() { solver_.BeginStep(); }
    void EndStep();
    bool ReportWaitingLeave() { return contacts_.ReportWaitingEnd() || overlaps_.ReportWaitingEnd(); }

    // For bodies and shapes, as they are enabled and disabled.
    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies_, &body); }
    void Add(Shape& shape);
    void Remove(Shape& shape);
    Solver& solver() { return solver_; }

private:
    struct Entry {
        Box bounds;
        uint32_t layerBit;
        uint32_t reports;
        bool solid;
        Shape* shape;
    };

    void FindOverlaps();

    const Settings& settings_;
    Solver solver_;
    Touches contacts_;
    Touches overlaps_;
    std::vector<Body*> bodies_;
    std::vector<Entry> shapes_;  // By their left edges, as of the last step.
};

}  // namespace ember
