/*
 * Enables the lever's animation machine and plays its sound on the first pull.
 */
#include "level/LeverScript.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void LeverScript::Describe(Description& type) {
    type.RequiredFields("hero", &LeverScript::hero, "OpenSound", &LeverScript::OpenSound);
    type.Operation("ActivateLever", &LeverScript::ActivateLever);
    type.Needs<AnimationMachine>();
}

void LeverScript::ActivateLever() {
    // Nothing here clears IsActive, so later presses end at this line.
    if (std::exchange(IsActive, true)) return;
    Get<AnimationMachine>()->SetEnabled(true);
    hero->SoundPlay(OpenSound);
}

}  // namespace ember
