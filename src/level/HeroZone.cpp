/*
 * Passes on volume events for the hero alone, and updates HeroOnZone before the hook runs, so the
 * hook sees the new state.
 */
#include "level/HeroZone.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"

namespace ember {

void HeroZone::Describe(Description& type) { type.Needs<Volume>(); }

void HeroZone::OnVolumeEnter(Object& other) {
    if (!other.Is("Hero")) return;
    HeroOnZone = true;
    OnHeroEnter(other);
}

void HeroZone::OnVolumeLeave(Object& other) {
    if (!other.Is("Hero")) return;
    HeroOnZone = false;
    OnHeroLeave();
}

}  // namespace ember
