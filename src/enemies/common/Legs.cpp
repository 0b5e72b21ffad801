/*
 * Moves an enemy on foot by choosing between running forward, backing off and charging. In a frame
 * of the chase, Decide settles whether it runs, the caller then picks an attack, and Outwait
 * changes the way of going once the wait has grown long. Move works in fixed steps from the
 * `runType_` and `run_` that those frames left behind, and RollBackRun chooses the way afresh
 * after an attack.
 */
#include "enemies/common/Legs.h"

#include "enemies/common/EnemyController.h"
#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"

namespace ember {

void Legs::Decide(EnemyController& enemy) {
    enemy.cooldownTimer += enemy.dt();
    enemy.TurnAfterDelay();
    // The wind overrides everything else: it ends a back-run or a charge, and neither walls nor
    // nearness to the hero stop the run.
    if (enemy.ES->Windiness) {
        Run(enemy, RunType::Forward);
        run_ = true;
    } else if (runType_ == RunType::Backward) {
        run_ = !Cornered(enemy);
    } else {
        // With a `RunStopRange` of 4 and the default heights, a hero 3 away but 12 up does not
        // stop it, as 12 lies outside -3 to 10.
        const bool near = std::abs(enemy.rangeToHero) <= enemy.RunStopRange;
        run_ = !(near && gait_.stopHeight.Contains(enemy.heightToHero)) && !(RunForwardStop && enemy.AtWallAhead());
    }
    ShowGait(enemy, run_);
}

void Legs::Outwait(EnemyController& enemy) {
    if (!enemy.cooldown) return;
    gait_.charge ? ChargeByWaiting(enemy) : EndBackRun(enemy);
}

void Legs::ChargeByWaiting(EnemyController& enemy) {
    if (enemy.Waited(gait_.charge->after)) Run(enemy, RunType::Charge);
}

void Legs::EndBackRun(EnemyController& enemy) {
    if (enemy.Waited(gait_.backRunLimit)) Run(enemy, RunType::Forward);
}

void Legs::Move(EnemyController& enemy) const {
    // A back-run tests for walls again at each step instead of trusting `run_`, which dates from
    // the last frame.
    if (runType_ == RunType::Backward ? Cornered(enemy) : !run_) return;
    enemy.object().Move({enemy.direction() * enemy.Stride(Pace() * enemy.speed), 0, 0});
}

float Legs::Pace() const {
    switch (runType_) {
        case RunType::Forward: return gait_.chaseSpeed;
        case RunType::Backward: return -gait_.backRunSpeed;
        case RunType::Charge: return gait_.charge.value_or(Gait::Charge{}).speed;
        // A stroll is the patrol's own walk, which moves it by itself: the chase never does.
        case RunType::Stroll: return 0;
    }
    return 0;
}

void Legs::RollBackRun(EnemyController& enemy) {
    // The upper bound is excluded, so the roll is 1 to 100, and a `backRunRoll` of 75 backs off on
    // 75 to 100, 26 times in 100.
    const bool backsOff = enemy.random().Integer(1, 101) >= gait_.backRunRoll;
    if (backsOff) enemy.cooldownDuration /= 2;
    Run(enemy, backsOff ? RunType::Backward : RunType::Forward);
}

void Legs::Run(EnemyController& enemy, RunType type) {
    runType_ = type;
    enemy.ANIM->SetFloat("RunType", ClipValue(type));
}

// The third way has one value, whichever it is.
float ClipValue(RunType type) {
    return type == RunType::Stroll ? ClipValue(RunType::Charge) : static_cast<float>(type);
}

bool Legs::Cornered(const EnemyController& enemy) const {
    return (gait_.heedsWalls && (enemy.R_Wall || enemy.L_Wall)) || (gait_.heedsMarks && enemy.BackRunWall);
}

void ShowGait(EnemyController& enemy, bool running) {
    enemy.ANIM->SetBool("Idle", enemy.OnGround && !running);
    enemy.ANIM->SetBool("Run", enemy.OnGround && running);
    enemy.ANIM->SetBool("Fly", !enemy.OnGround);
}

}  // namespace ember
