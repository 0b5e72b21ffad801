/*
 * Takes an enemy from patrol or ambush to its death. On patrol, each frame decides whether it
 * walks, pauses or turns, and the fixed step calls the derived kind's Stroll only while
 * `PatrolWalk` is set. Gaining aggro or dying ends the patrol, since Patrolling is asked anew each
 * time. Die pays the loot and leaves the body to the derived Fall.
 */
#include "enemies/common/RegularEnemy.h"

#include "enemies/common/EnemyStats.h"
#include "enemies/common/kit/SpawnZone.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kPatrolPause = 1.5f;

}  // namespace

void RegularEnemy::Describe(Description& type) {
    EnemyController::Describe(type);
    type.Fields("Hitboxes", &RegularEnemy::Hitboxes, "Sprites", &RegularEnemy::Sprites);
    type.Required("DeadSound", &RegularEnemy::DeadSound);
    type.Operations("SPRITES_ENEMY", &RegularEnemy::SPRITES_ENEMY, "AMBUSH_END", &RegularEnemy::AMBUSH_END);
}

void RegularEnemy::OnStart() {
    EnemyController::OnStart();
    PatrolWalk = Patrolling();
    patrolGround_ = object().parent();
    patrolOrigin_ = position().x - patrolGround_->position().x;
}

void RegularEnemy::OnFrame() {
    if (Patrolling()) KeepPatrol();
    EnemyController::OnFrame();
}

void RegularEnemy::OnStep() {
    EnemyController::OnStep();
    if (Patrolling() && PatrolWalk) Stroll();
}

void RegularEnemy::KeepPatrol() {
    if (AgrTrigger) AgrTrigger->SetPosition(position());
    // If the ground moves from x 10 to 14 and the enemy from 12 to 17, the origin is 2 and the
    // offset 17 - 2 - 14 = 1: only its own walking counts.
    const float offset = position().x - patrolOrigin_ - (patrolGround_ ? patrolGround_->position().x : 0);
    // Only the limit that it faces is tested, so after turning it can walk away from the one it
    // has just passed.
    if (rotateRight ? offset >= PatrolRangeRight : offset <= PatrolRangeLeft) PatrolWalk = false;
    if (PatrolWalk || (patrolIdleTimer_ += dt()) < kPatrolPause) return;
    Face(!rotateRight);
    PatrolWalk = true;
    patrolIdleTimer_ = 0;
}

void RegularEnemy::AGR() {
    if (!Ambush) EnemyController::AGR();
}

// A deaf kind gets `Ambush`, which makes AGR do nothing until AMBUSH_END clears it; any other gets
// `Agr` at once.
void RegularEnemy::SPRITES_ENEMY_AMBUSH() {
    (ambush_.deaf ? Ambush : Agr) = true;
    Sort("EnemyAmbush");
}

void RegularEnemy::SPRITES_ENEMY() {
    Sort("Enemy");
    if (NextAmbush) SpawnZone::StartAll(*NextAmbush, ambush_.chain);
}

void RegularEnemy::AMBUSH_END() {
    Ambush = false;
    TakeAggro();
}

void RegularEnemy::Sort(Name layer) {
    for (Object* drawing : Sprites) drawing->look.sortingLayer = layer;
}

void RegularEnemy::Die() {
    Dead = true;
    PatrolWalk = false;
    for (Object* hitbox : Hitboxes) {
        if (hitbox) hitbox->Destroy();
    }
    STOP_ACTION();
    if (IsEasy(store())) {
        CreditLoot(*this, loot_.easyCredit);
    } else {
        ThrowCoins(*this, loot_.coins);
    }
    SOUND_PLAY(DeadSound);
    ANIM->SetBool("Dead", true);
    Fall();
}

void RegularEnemy::Retire() {
    SetEnabled(false);
    ES->SetEnabled(false);
}

// Facing 1, an x roll of 10 becomes -10; y is kept as rolled.
void RegularEnemy::Fling(const Toss& toss) { RB->velocity = toss(random()) * Vec2{-direction(), 1}; }

}  // namespace ember
