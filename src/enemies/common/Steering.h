#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace ember {

class EnemyController;

/// `place`, brought between the gates of the enemy's ambush while they stand. Nothing stops what flies, so whatever
/// places a flyer passes through this.
Vec3 WithinAmbush(const EnemyController& enemy, Vec3 place);

/// Flight: an unseen point that flies along its heading and turns toward a goal, and on which the enemy is placed. The
/// heading is a full rotation, so it comes about through the depth of the screen. Frost slows every pace.
class Steering {
public:
    /// Puts the point where the enemy is, heading the way that it faces.
    void Start(const EnemyController& enemy);
    void AimAtHero(const EnemyController& enemy);

    /// A frame of the chase, before the choice of an attack: gathers speed, turns, and waits while the hero is
    /// within `waitRange`.
    void Decide(EnemyController& enemy, float waitRange = std::numeric_limits<float>::infinity());
    /// A fixed step of the chase: toward a place beside the hero and `height` above its feet.
    void Pursue(EnemyController& enemy, float height = 0);

    // Fixed steps of patrols and attacks.

    /// Straight along the heading.
    void Cruise(EnemyController& enemy, float pace);
    /// Along the heading, which then turns a little toward a place at `offset` from the hero's feet.
    void Weave(EnemyController& enemy, float pace, Vec2 offset);
    /// Keeps up the chase at a `share` of its full pace, whatever the wind.
    void Drift(EnemyController& enemy, float share);
    /// Homes in on a place at `offset` from the hero's feet, at `haste` times its speed plus its distance. The enemy's
    /// `rangeToHero` and `heightToHero` are left as they were before the move.
    void Home(EnemyController& enemy, float haste, Vec2 offset);
    /// Moves the enemy whatever the heading, and takes the point along.
    void Slide(EnemyController& enemy, Vec3 velocity);
    /// Puts both the enemy and the point somewhere, `WithinAmbush`.
    void Place(EnemyController& enemy, Vec3 place);

    /// The fraction of the way to its goal by which the heading turns in a second.
    float MoveObjSpeedRotation = 0;
    /// The share of its speed that the chase has gathered. Set it to 0 when an attack ends.
    float allSpeed = 0;

private:
    Quat Toward(Vec3 goal) const { return LookRotation(goal - position_, heading_); }

    Vec3 position_{};
    Quat heading_ = kNoRotation;
};

}  // namespace ember
