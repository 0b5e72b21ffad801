/*
 * Hands a flyer's patrol, chase and aim to `steering`, which keeps a position and heading of its
 * own and so must be started from the enemy before it moves it.
 */
#include "enemies/common/FlyingEnemy.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"

namespace ember {

void FlyingEnemy::Describe(Description& type) {
    RegularEnemy::Describe(type);
    type.Required("MoveObjSpeedRotation", &FlyingEnemy::steering, &Steering::MoveObjSpeedRotation);
    type.Required("AttackRange", &FlyingEnemy::AttackRange);
}

void FlyingEnemy::OnStart() {
    RegularEnemy::OnStart();
    steering.Start(*this);
}

void FlyingEnemy::OnFrame() {
    RegularEnemy::OnFrame();
    // KeepPatrol may just have turned the enemy, and Cruise follows the heading, so the heading is
    // taken from the facing again.
    if (Patrolling()) steering.Start(*this);
}

void FlyingEnemy::Chase() {
    steering.Decide(*this);
    if (ReadyToStrike(traits_.attackHeight) && Waited(1) && HeroWithin(AttackRange)) ChooseAttack();
}

void FlyingEnemy::Resume(int /*endedAttack*/) { ANIM->SetBool("Idle", true); }

void FlyingEnemy::DropAttack() {
    RegularEnemy::DropAttack();
    steering.allSpeed = 0;
}

void FlyingEnemy::Fall() {
    rot();
    Retire();
}

}  // namespace ember
