/*
 * Flies a missile at the hero. The start takes the hero from the EnemyHitbox beside it and may set
 * a heading; each step then moves along the present heading before bending it, so a turn shows
 * only in the next step's move.
 */
#include "enemies/skeleton/NecromancerMissile.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void NecromancerMissile::Describe(Description& type) {
    type.Needs<EnemyHitbox>();
    type.RequiredFields("moveObject", &NecromancerMissile::moveObject, "speed", &NecromancerMissile::speed, "speedRot",
                        &NecromancerMissile::speedRot);
    type.Fields("startRotateHero", &NecromancerMissile::startRotateHero, "NotRotate", &NecromancerMissile::NotRotate);
}

void NecromancerMissile::OnStart() {
    hero_ = Get<EnemyHitbox>()->hero;
    if (NotRotate) return;
    startRotateHero ? moveObject->LookAt(hero_->center()) : Head(-static_cast<float>(random().Integer(0, 360)));
}

void NecromancerMissile::OnStep() {
    const Vec3 place = Flat(moveObject->position() + moveObject->forward() * speed * dt());
    object().SetPosition(place);  // First, as it may carry the other along.
    moveObject->SetPosition(place);
    const Quat heading = moveObject->rotation();
    // With speedRot 2 and a step of 0.02, it turns by 4% of the angle that remains, so the turn
    // slows as it lines up.
    moveObject->SetRotation(Slerp(heading, LookRotation(hero_->center() - place, heading), speedRot * dt()));
}

}  // namespace ember
