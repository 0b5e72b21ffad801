/*
 * Shows and selects a world button while the hero stands in the volume, and withdraws it on
 * leaving or on being disabled.
 */
#include "shell/ButtonWorldTrigger.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "hero/HeroController.h"

namespace ember {

void ButtonWorldTrigger::Describe(Description& type) {
    type.RequiredFields("Hero", &ButtonWorldTrigger::Hero, "ButtonObj", &ButtonWorldTrigger::ButtonObj);
}

void ButtonWorldTrigger::OnVolumeStay(Object& other) {
    if (!other.Is("Hero")) return;
    HeroOnTrigger = true;
    ButtonObj->SetBool("On", true);
}

void ButtonWorldTrigger::OnVolumeLeave(Object& other) {
    if (other.Is("Hero")) Withdraw();
}

void ButtonWorldTrigger::OnFrame() {
    // Repeated every frame, so the button regains a selection that CanvasScript::OnFrame cleared
    // on a touch.
    if (HeroOnTrigger && Hero->isHeroControl) scene().widgets().Select(&ButtonObj->object());
}

void ButtonWorldTrigger::Withdraw() {
    // The exchange makes a repeated call do nothing.
    if (!std::exchange(HeroOnTrigger, false) || !ButtonObj) return;
    ButtonObj->SetBool("On", false);
    // A selection that has since moved to another widget is left alone.
    if (scene().widgets().selected() == &ButtonObj->object()) scene().widgets().Select(nullptr);
}

}  // namespace ember
