/*
 * Flies one homing shard. It does nothing until a living enemy enters its volume, and that enemy
 * stays its target for good. From then on each step moves the shard along its own heading and
 * bends that heading toward the target. It ends when its missile is gone or its target is dead or
 * lost.
 */
#include "hero/HeroIcePursuer.h"

#include "enemies/common/EnemyStats.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroHitbox.h"

namespace ember {

void HeroIcePursuer::Describe(Description& type) {
    type.Needs<Volume>();
    type.RequiredFields("Hero", &HeroIcePursuer::Hero, "Missile", &HeroIcePursuer::Missile, "moveObject",
                        &HeroIcePursuer::moveObject, "speed", &HeroIcePursuer::speed, "speedRot",
                        &HeroIcePursuer::speedRot);
}

void HeroIcePursuer::OnFrame() {
    // Until `Move` is set, an empty `ES` or `Target` only means that the shard still waits.
    const bool quarryGone = Move && (!ES || !Target || ES->health <= 0);
    if (Missile && quarryGone) Missile->Destr();
    if (!Missile || quarryGone) object().Destroy();
}

void HeroIcePursuer::OnStep() {
    if (!Target || !Missile) return;
    Object& steering = *moveObject;
    steering.SetPosition(Flat(steering.position() + steering.forward() * speed * dt()));
    const Quat aim = LookRotation(Target->position() - steering.position(), steering.rotation());
    // With a `speedRot` of 3 and a step of 0.02 seconds, this makes 6% of the remaining turn.
    steering.SetRotation(Slerp(steering.rotation(), aim, speedRot * dt()));
    Missile->object().SetPosition(steering.position());
}

void HeroIcePursuer::OnVolumeEnter(Object& other) {
    EnemyStats* enemy = other.Is("Enemy") ? other.Get<EnemyStats>() : nullptr;
    if (Move || !enemy || enemy->health <= 0) return;
    ES = enemy;
    Target = enemy->DamagePosition;
    moveObject->LookAt(Target->position());
    Move = true;
    Get<Volume>()->SetEnabled(false);
    // Number 0 means no place in the hold, and would index it at -1.
    if (PursuerNumber == 0) return;
    // A later cast may have taken its place in the hold.
    if (Ref<Object>& hold = Hero->CurrentIcePursuer[PursuerNumber - 1]; hold == &object()) hold = nullptr;
}

}  // namespace ember
