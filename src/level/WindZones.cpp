/*
 * Moves the hero sideways on each step spent in the zone and applies the chosen debuffs, using the
 * controller remembered on entry.
 */
#include "level/WindZones.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"

namespace ember {

namespace {

constexpr float kDebuffTime = 4;

}  // namespace

void WindZones::Describe(Description& type) {
    HeroZone::Describe(type);
    type.Fields("Speed", &WindZones::Speed, "Freezing", &WindZones::Freezing, "Windiness", &WindZones::Windiness);
}

void WindZones::OnHeroEnter(Object& hero) { hero_ = hero.Get<HeroController>(); }

void WindZones::OnStep() {
    if (!HeroOnZone) return;
    // Speed is in units per second, and a negative one pushes the other way.
    hero_->object().Move(object().right() * Speed * dt());
    HeroStats& stats = *hero_->HS;
    // Asked for only while the hero's own flag is down, not on every step.
    if (Freezing && !stats.frostbite) stats.DEBUFF(HeroDebuff::Frostbite, 0, kDebuffTime);
    if (Windiness && !stats.Windiness) stats.DEBUFF(HeroDebuff::Wind, 0, kDebuffTime);
}

}  // namespace ember
