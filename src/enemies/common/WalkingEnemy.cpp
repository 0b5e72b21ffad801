#include "enemies/common/WalkingEnemy.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "level/LinkToObjects.h"
#include "level/Riding.h"

namespace ember {
namespace {

/// It jumps toward a hero who is this far above it, or this far below.
constexpr float kClimbHeight = 5, kDropHeight = -3;
/// The heights at which it strikes at the hero, and those at which it shoots.
constexpr Range kMeleeHeights{-7, 10}, kShotHeights{-3, 10};

}  // namespace

void WalkingEnemy::OnLoad(Reader& reader) {
    if (!OnGroundTrigger) reader.node.Fail("a walker needs", "OnGroundTrigger");
}

void WalkingEnemy::OnStart() {
    Walking::OnStart();
    if (!Patrolling()) return;
    legs.Run(*this, traits_.patrol.runType);
    ShowGait(*this, true);
}

void WalkingEnemy::OnFrame() {
    if (Dead && OnGround && OnGroundTrigger->active()) {
        ANIM->SetBool("Dead", false);
        ANIM->SetBool("DeadGround", true);
        STOP_VELOCITY();
        return Retire();
    }
    Walking::OnFrame();
    if (Patrolling()) ShowGait(*this, PatrolWalk);
}

void WalkingEnemy::Engage() {
    Walking::Engage();
    PatrolWalk = false;
}

// An attack that is cut short in the air may have left the sensor off, and it would never know that it has landed.
void WalkingEnemy::DropAttack() {
    Walking::DropAttack();
    ON_GROUND_TRIGGER_ON();
}

void WalkingEnemy::Stroll() {
    const float pace = direction() * traits_.patrol.speed * speed;
    object().Move({traits_.patrol.slowedByFrost ? Stride(pace) : pace * dt(), 0, 0});
}

void WalkingEnemy::Fall() {
    if (traits_.death != Death::Topples) rot();
    if (traits_.death == Death::Crumbles) RB->SetEnabled(false);
    if (traits_.death != Death::Flung) return Retire();
    OnGroundTrigger->SetActive(false);
    OnGround = false;
    Fling(traits_.fling);
}

void WalkingEnemy::JUMP(float jumpForce, bool jumpOnRotateRight) {
    const bool chasing = cooldown && legs.runType() != RunType::Backward;
    const bool wanted = PatrolWalk || (chasing && (heightToHero >= kClimbHeight || heightToHero <= kDropHeight));
    if (wanted && jumpOnRotateRight == rotateRight) RB->velocity = {0, jumpForce};
}

void WalkingEnemy::StandOn(Object* ground) {
    CurrentPlatform = ground && ground->Get<OneWay>() ? ground : nullptr;
    object().SetParent(CurrentPlatform && ground->Get<LinkToObjects>() ? ground->parent() : nullptr);
}

bool WalkingEnemy::ReadyInMelee() const {
    return ReadyToStrike(kMeleeHeights) && (Waited(1) || legs.charging()) && HeroInMelee();
}

bool WalkingEnemy::ReadyInBand(float waits) const {
    return ReadyToStrike(kMeleeHeights) && Waited(waits) && !legs.charging() && HeroInBand();
}

bool WalkingEnemy::ReadyToShoot() const {
    return ReadyToStrike(kShotHeights) && Waited(1) && HeroWithin(MaxAttackRange);
}

bool WalkingEnemy::ReadyToShootDown() const {
    const bool below = heightToHero < kShotHeights.min;
    return below && ReadyToStrike({-15, kShotHeights.min}) && Waited(1.25f) && HeroWithin(MaxAttackRange);
}

void WalkingEnemy::Ride(Object& spawned) const { RidePlatform(spawned, CurrentPlatform); }

}  // namespace ember
