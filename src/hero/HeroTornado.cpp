/*
 * Carries the tornado along its own right axis in OnStep, while OnFrame counts its life and
 * destroys it at the end. OnStart settles first whether it comes back.
 */
#include "hero/HeroTornado.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "shell/SavedKeys.h"

namespace ember {

void HeroTornado::Describe(Description& type) {
    type.Needs<AnimationMachine>();
    type.Required("Speed", &HeroTornado::Speed);
    type.Field("Lifetime", &HeroTornado::Lifetime);
    type.Required("Parent", &HeroTornado::Parent);
    type.Field("Return", &HeroTornado::Return);
}

void HeroTornado::OnStart() {
    AnimationMachine& own = *Get<AnimationMachine>();
    own.SetFloat("Speed", random().Real(0, 1.01f));
    // The upgrade can only add the return; one already set on the object stays.
    Return |= Owns(store(), SpellUpgrade::Wind3);
    if (!Return) return;
    own.SetFloat("Return", 1);
    Parent->SetBool("Return", true);
    // The default 2 seconds become 4, which leaves time for the way back.
    Lifetime *= 2;
}

void HeroTornado::OnFrame() {
    if ((LifetimeTimer += dt()) >= Lifetime) object().Destroy();
}

void HeroTornado::OnStep() { object().Move(object().right() * Speed * dt()); }

}  // namespace ember
