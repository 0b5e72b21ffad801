/*
 * Turns a helper toward the hero's center and copies a rotation to the missile.
 */
#include "level/LookAtScript.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void LookAtScript::Describe(Description& type) {
    type.RequiredFields("Missile", &LookAtScript::Missile, "MissileRotationObj", &LookAtScript::MissileRotationObj,
                        "LookAtObj", &LookAtScript::LookAtObj, "Hero", &LookAtScript::Hero);
    type.Operation("LOOK_AT", &LookAtScript::LOOK_AT);
}

void LookAtScript::LOOK_AT() {
    if (!Missile) return;  // It has hit something while it waited.
    // Must come first, so that a MissileRotationObj that hangs under LookAtObj has turned before
    // its rotation is read.
    LookAtObj->LookAt(Hero->center());
    Missile->SetRotation(MissileRotationObj->rotation());
}

}  // namespace ember
