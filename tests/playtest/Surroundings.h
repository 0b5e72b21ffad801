#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "enemies/common/EnemyStats.h"
#include "engine/scene/Scene.h"

namespace ember::playtest {

inline Box Shifted(const Box& box, Vec2 shift) { return {box.min + shift, box.max + shift}; }
inline Box Grown(const Box& box, Vec2 margin) { return {box.min - margin, box.max + margin}; }
/// Ticks in a second of play.
constexpr int kSecond = 60;
constexpr float Seconds(int ticks) { return static_cast<float>(ticks) * Time::kStep; }

/// The path of a moving platform. A phase is the distance that it has gone since it last left the start.
struct Rail {
    enum class Kind { ToAndFro, Flow, Once };

    float period() const { return kind == Kind::ToAndFro ? 2 * length : length; }
    float PhaseAt(int tick) const;
    /// From the start of the path.
    Vec2 Offset(float atPhase) const { return direction * (length - std::abs(length - atPhase)); }

    Kind kind;
    Vec2 direction;
    float length, phase, speed;
};

/// Something to stand on or to bump into.
struct Ground {
    Box At(int tick) const { return rail ? Shifted(box, rail->Offset(rail->PhaseAt(tick))) : box; }

    Ref<Object> object;
    /// At the start of its rail, if it has one.
    Box box;
    std::optional<Rail> rail;
    bool thin = false;
    bool crumbles = false;
    /// It has crumbled, and will be back.
    bool away = false;
};

/// A box that is expected to go on as it is going.
struct Mover {
    Box At(int tick) const;

    Ref<Object> object;
    Box box;
    Vec2 velocity{};
    float gravity = 0;
};

struct Hazard : Mover {
    /// The name of the enemy, the trap or the missile.
    std::string_view source;
    bool deadly = false;
    /// Its hitbox is still off: a blow that is being wound up, a laser that is taking aim.
    bool looming = false;
    /// The ticks in which it is expected.
    int from = 0, until = std::numeric_limits<int>::max();
};

struct Foe : Mover {
    Ref<EnemyStats> stats;
};

struct Wind {
    Box box;
    Vec2 push;
    bool freezing;
};

/// What a player sees of a scene, reduced to boxes.
struct Surroundings {
    /// Only what reaches into an area, now or on its rail.
    Surroundings Within(const Box& area) const;
    /// Whether no solid ground is in the box.
    bool IsClear(const Box& box) const;

    std::vector<Ground> grounds;
    /// Deadly hitboxes that stay where they are.
    std::vector<Box> pits;
    std::vector<Wind> winds;
    std::vector<Hazard> hazards;
    /// The living ones.
    std::vector<Foe> foes;
    std::vector<Box> coins;
    /// A boulder is rolling.
    bool chase = false;
};

}  // namespace ember::playtest
