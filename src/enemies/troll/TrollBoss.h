#pragma once

#include "enemies/common/WalkingBoss.h"

namespace ember {

/// What the swamp's two bosses have in common: they attack in step, and fall together.
class TrollBoss : public WalkingBoss {
public:
    /// Each has its own side of every attack. `kNear` becomes `kFar` for the one who is far from the hero.
    enum Attack { kHunt = 1, kArenaBlast, kMissiles, kNear, kFar, kBarrage };

    static void Describe(Description& type);

    const Template* Missile = nullptr;
    const Template* MissileSpawnEffect = nullptr;

protected:
    static constexpr Vec3 kArenaCenter{0, kArenaFloor, 0};

    /// `traits` must outlive it.
    explicit TrollBoss(const BossTraits& traits);

    virtual EnemyController& partner() const = 0;
    /// Shows the attack, and leaves the return aura's damage to the override.
    void BeginAttack() override;
    void Die() override;

    /// Starts a back-run, which puts off a third of the wait.
    void BackOff();
    /// Shoots straight ahead from `SpawnPos`.
    Object& Shoot(const Template* missile) const;
};

}  // namespace ember
