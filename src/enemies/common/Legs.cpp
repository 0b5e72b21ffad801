#include "enemies/common/Legs.h"

#include "enemies/common/EnemyController.h"
#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"

namespace ember {

void Legs::Decide(EnemyController& enemy) {
    enemy.cooldownTimer += enemy.dt();
    enemy.TurnAfterDelay();
    if (enemy.ES->Windiness) {
        Run(enemy, RunType::Forward);
        run_ = true;
    } else if (runType_ == RunType::Backward) {
        run_ = !Cornered(enemy);
    } else {
        const bool near = std::abs(enemy.rangeToHero) <= enemy.RunStopRange;
        run_ = !(near && gait_.stopHeight.Contains(enemy.heightToHero)) && !(RunForwardStop && enemy.AtWallAhead());
    }
    ShowGait(enemy, run_);
}

void Legs::LosePatience(EnemyController& enemy) {
    if (!enemy.cooldown || !enemy.Waited(gait_.patience)) return;
    Run(enemy, gait_.chargeSpeed > 0 ? RunType::Charge : RunType::Forward);
}

void Legs::Move(EnemyController& enemy) const {
    const bool backward = runType_ == RunType::Backward;
    if (backward ? Cornered(enemy) : !run_) return;
    const float factor = backward ? -gait_.backRunSpeed : charging() ? gait_.chargeSpeed : gait_.chaseSpeed;
    enemy.object().Move({enemy.direction() * enemy.Stride(factor * enemy.speed), 0, 0});
}

void Legs::RollBackRun(EnemyController& enemy) {
    const bool backsOff = enemy.random().Integer(1, 101) >= gait_.backRunRoll;
    if (backsOff) enemy.cooldownDuration /= 2;
    Run(enemy, backsOff ? RunType::Backward : RunType::Forward);
}

void Legs::Run(EnemyController& enemy, RunType type) {
    runType_ = type;
    enemy.ANIM->SetFloat("RunType", static_cast<float>(type));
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
