/*
 * Gives level objects their reactions to the hero: opening a wall, swapping scenery, showing or
 * spawning an object, raising an animation bool, and enabling a shape after a delay. All but the
 * last build on HeroZone and do their work in its enter and leave hooks, while the last counts
 * time in OnFrame and then removes itself.
 */
#include "level/Triggers.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "hero/HeroController.h"

namespace ember {

void SecretWallScript::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Needs<ClipPlayer>();
}

void SecretWallScript::OnHeroEnter(Object& hero) {
    // The exchange sets the flag and returns its old value, so a second entry stops here, before
    // the clip and the sound.
    if (std::exchange(Opened, true)) return;
    Get<ClipPlayer>()->Play("SecretWallLevel_1");
    HeroController& controller = *hero.Get<HeroController>();
    controller.SoundPlay(controller.SecretWallOpen);
}

void GraphicSwitch::Describe(Description& type) {
    HeroZone::Describe(type);
    type.RequiredFields("CurrentGraphic", &GraphicSwitch::CurrentGraphic, "NextGraphic", &GraphicSwitch::NextGraphic);
    type.Fields("NextSkybox", &GraphicSwitch::NextSkybox, "BackgroundOn", &GraphicSwitch::BackgroundOn, "BackgroundOff",
                &GraphicSwitch::BackgroundOff);
}

void GraphicSwitch::OnHeroEnter(Object&) {
    NextGraphic->SetActive(true);
    CurrentGraphic->SetActive(false);
    if (NextSkybox) {
        scene().root().ForEach([&](Object& object) {
            // Each sky the walk meets is on only if it is NextSkybox, so the previous one goes off
            // without being named.
            if (Sky* sky = object.Get<Sky>()) sky->SetEnabled(sky == NextSkybox);
        });
    }
    if (BackgroundOn) BackgroundOn->SetActive(true);
    if (BackgroundOff) BackgroundOff->SetActive(false);
}

void ObjectTriggerActive::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Required("Object", &ObjectTriggerActive::target);
    type.Field("StartDisable", &ObjectTriggerActive::StartDisable);
}

void ObjectTriggerActive::OnStart() {
    if (StartDisable) Show(false);
}

void ObjectTriggerActive::Show(bool shown) {
    if (target) target->SetActive(shown);
}

void ObjectTriggerSpawn::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Required("Object", &ObjectTriggerSpawn::source);
}

void ObjectTriggerSpawn::OnHeroEnter(Object&) {
    // A live copy is kept, so entering again makes no second one. One already marked for
    // destruction counts as gone and is replaced.
    if (!CurrentObject || CurrentObject->doomed()) CurrentObject = Spawn(source, position(), rotation());
}

void ObjectTriggerSpawn::OnHeroLeave() {
    // CurrentObject isn't cleared here, which is why the next entry has to test doomed().
    if (CurrentObject) CurrentObject->Destroy();
}

void AnimationTriggerEnabled::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Required("BoolName", &AnimationTriggerEnabled::BoolName);
    type.Needs<AnimationMachine>();
}

void AnimationTriggerEnabled::OnHeroEnter(Object&) { Get<AnimationMachine>()->SetBool(BoolName, true); }
void AnimationTriggerEnabled::OnHeroLeave() { Get<AnimationMachine>()->SetBool(BoolName, false); }

void ColliderAfterStartRun::Describe(Description& type) {
    type.Required("hero", &ColliderAfterStartRun::hero);
    type.Field("ObjectActive", &ColliderAfterStartRun::ObjectActive);
    type.Needs<Shape>();
}

void ColliderAfterStartRun::OnFrame() {
    constexpr float kLeastWait = 0.5f;
    timer_ += dt();
    // The timer runs even while StartRun is set. If the run ends at 0.3 seconds the shape waits
    // until 0.5, and if it ends at 2 seconds the shape comes on in that frame.
    if (hero->StartRun || timer_ < kLeastWait) return;
    Get<Shape>()->SetEnabled(true);
    if (ObjectActive) ObjectActive->SetActive(true);
    Remove();
}

}  // namespace ember
