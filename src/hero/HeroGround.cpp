/*
 * Turns contacts with footing into the controller's ground state. While contact lasts, a hero that
 * isn't rising lands once and is then kept grounded; when contact ends, that state is cleared and
 * the grace for a late jump may start. Jumps, dashes and step sounds read what is set here.
 */
#include "hero/HeroGround.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

/// A hero that rises faster than this is only passing the ground.
constexpr float kFastestLanding = 0.5f;

/// The rolling boulder is solid, but nothing to stand on.
bool IsFooting(const Object& object) { return object.Is("Ground") && object.name() != "BigBoulderObj"; }

}  // namespace

void HeroGround::Describe(Description& type) {
    type.Needs<Volume>();
    type.Required("hero", &HeroGround::hero);
}

void HeroGround::OnVolumeStay(Object& other) {
    if (!IsFooting(other)) return;
    if (hero->RB->velocity.y <= kFastestLanding) {
        // Must precede setting `OnGround`, whose old value tells a landing from standing still.
        if (!hero->OnGround) Land();
        if (other.Get<OneWay>()) hero->currentPlatform = other;
        hero->OnGround = true;
        hero->HeroShadow->SetActive(true);
    }
    if (const auto* steps = other.Get<HeroStepSounds>()) hero->StepSound = steps->StepSound;
}

void HeroGround::Land() {
    if (!hero->jumpAcceleration) hero->JUMP_TO_FLY();
    Spawn(hero->GroundingDust, hero->position(), hero->rotation());
    hero->SoundPlay(hero->GroundingSound);
    hero->doubleJump = false;
}

void HeroGround::OnVolumeLeave(Object& other) {
    if (!IsFooting(other)) return;
    hero->OnGround = false;
    hero->HeroShadow->SetActive(false);
    hero->currentPlatform = nullptr;
    hero->DashOnJump = hero->DashOnJump_2 = false;
    // A jump or a drop through a platform leaves on purpose, so neither earns the grace.
    if (!hero->jumpAcceleration && !hero->PlatformDown) hero->JumpPillow.Start();
}

void HeroStepSounds::Describe(Description& type) { type.Numbered("StepSound_", &HeroStepSounds::StepSound); }

}  // namespace ember
