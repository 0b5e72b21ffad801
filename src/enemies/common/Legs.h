#pragma once

#include "engine/core/Math.h"

namespace ember {

class EnemyController;

/// The values of the animation real "RunType". No kind both charges and strolls.
enum class RunType { Forward, Backward, Charge, Stroll = Charge };

/// How a kind goes on foot. Speeds are factors of its `speed`, and times are factors of its wait.
struct Gait {
    float chaseSpeed = 1;
    float backRunSpeed = 0.7f;
    /// 0 if it never charges.
    float chargeSpeed = 0;
    /// After an attack, a roll of this or more makes it back off.
    int backRunRoll = 75;
    /// When it has waited this long it charges or, if it can't, stops backing off.
    float patience = 2.5f;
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
    /// The end of that frame.
    void LosePatience(EnemyController& enemy);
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
    bool Cornered(const EnemyController& enemy) const;

    const Gait& gait_;
    RunType runType_ = RunType::Forward;
    bool run_ = false;
};

/// Sets the animation bools "Idle", "Run" and "Fly".
void ShowGait(EnemyController& enemy, bool running);

}  // namespace ember
