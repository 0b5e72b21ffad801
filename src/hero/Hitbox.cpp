#include "hero/Hitbox.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void Hitbox::Describe(Description& type) {
    type.Fields("DestrEffect", &Hitbox::DestrEffect, "DestrEffectOnHero", &Hitbox::DestrEffectOnHero);
    type.Operation("Destr", &Hitbox::Destr);
}

void Hitbox::Destr() {
    if (std::exchange(IsDestroyed, true)) return;
    if (DestrEffect) Spawn(DestrOnHero && DestrEffectOnHero ? DestrEffectOnHero : DestrEffect, position(), rotation());
    object().Destroy();
}

void Hitbox::Burst(HeroController& hero, const Template* explosion) {
    // A missile that comes down on the seam between two pieces of ground touches both in one step.
    if (object().doomed() || std::exchange(IsDestroyed, true)) return;
    hero.SpawnAttack(explosion, position(), rotation());
    object().Destroy();
}

}  // namespace ember
