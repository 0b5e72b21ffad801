#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace ember {

class EnemyController;

/// The ways of going on foot. The clips see them in the animation real "RunType" (`ClipValue`): 0 forward, 1 backward,
/// and 2 for a kind's third way, which is a charge for some kinds and a stroll on patrol for others.
enum class RunType { Forward, Backward, Charge, Stroll };

/// The value of "RunType" that shows a way of going.
float ClipValue(RunType type);

/// How a kind goes on foot. Speeds are factors of its `speed`, and times are factors of its wait.
struct Gait {
    /// A charge: faster than the chase, and it strikes as soon as the hero is in melee range, waited or not.
    struct Charge {
        float speed = 0;
        /// Once it has waited this long, it charges, out of a back-run too.
        float after = 2.5f;
    };

    float chaseSpeed = 1;
    float backRunSpeed = 0.7f;
    /// After an attack, a roll of this or more makes it back off.
    int backRunRoll = 75;
    /// Once it has waited this long, a kind without a charge gives up its back-run for the chase.
    float backRunLimit = 2.5f;
    /// For a kind that charges.
    std::optional<Charge> charge;
    /// It stops near the hero only if the hero is at such a height.
    Range stopHeight{-3, 10};
    /// Whether an "R_Wall" or "L_Wall" stops its back-run, and whether a "BackRunWall" does.
    bool heedsWalls = true, heedsMarks = true;
};

/// The chase on foot: running at the hero, backing off and charging.
class Legs {
public:
    explicit Legs(const Gait& gait) : gait_(gait) {}

    /// The start of a frame of the chase, before the choice of an attack: waits, turns and decides whether to run.
    void Decide(EnemyController& enemy);
    /// The end of that frame: a long wait makes a kind with a charge charge, and any other stop backing off.
    void Outwait(EnemyController& enemy);
    /// A fixed step of the chase.
    void Move(EnemyController& enemy) const;
    /// After an attack: by a roll, backs off with half the wait or runs forward.
    void RollBackRun(EnemyController& enemy);
    void Run(EnemyController& enemy, RunType type);

    RunType runType() const { return runType_; }
    bool charging() const { return runType_ == RunType::Charge; }

    /// A wall ahead stops its run.
    bool RunForwardStop = false;

private:
    /// The rule of a kind with a charge.
    void ChargeByWaiting(EnemyController& enemy);
    /// The rule of any other kind.
    void EndBackRun(EnemyController& enemy);
    /// The factor of its `speed` at which it goes now, forward along its facing.
    float Pace() const;
    bool Cornered(const EnemyController& enemy) const;

    const Gait& gait_;
    RunType runType_ = RunType::Forward;
    bool run_ = false;
};

/// Sets the animation bools "Idle", "Run" and "Fly".
void ShowGait(EnemyController& enemy, bool running);

}  // namespace ember
