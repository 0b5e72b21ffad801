/*
 * Ages a thrown boulder each frame and lets it bounce on the ground until it is old enough to
 * break, or until its hitbox is gone.
 */
#include "enemies/frost/SavageIceBoulder.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"

namespace ember {

void SavageIceBoulder::Describe(Description& type) {
    type.Needs<Body>();
    type.RequiredFields("Hitbox", &SavageIceBoulder::Hitbox, "GroundingEffect", &SavageIceBoulder::GroundingEffect);
    type.Field("Lifetime", &SavageIceBoulder::Lifetime);
}

void SavageIceBoulder::OnFrame() {
    if (!Hitbox) object().Destroy();
    age_ += dt();
}

void SavageIceBoulder::OnContactBegin(Object& other) {
    if (!other.Is("Ground")) return;
    Spawn(GroundingEffect, position(), rotation());
    // With the default of 6 seconds, a bounce at 5.9 only shows the effect, while the next one
    // breaks it.
    if (age_ < Lifetime) return;
    if (Hitbox) Hitbox->Destr();
    object().Destroy();
}

}  // namespace ember
