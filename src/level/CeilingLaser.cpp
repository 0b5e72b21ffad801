/*
 * Runs a cycle of making a laser, moving it under the hero and resting. Track does the first two
 * while the hero is in the zone, and sets CD once the laser reports its shot through bool_1.
 * OnFrame then counts the rest, even if the hero has left.
 */
#include "level/CeilingLaser.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/content/Template.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "hero/HeroController.h"
#include "level/LinkToObjects.h"

namespace ember {

namespace {

/// The floor is looked for from this far above the hero, and as far to either side.
constexpr Vec2 kProbe{10, 200};

}  // namespace

void CeilingLaser::Describe(Description& type) {
    HeroZone::Describe(type);
    type.RequiredFields("Hero", &CeilingLaser::Hero, "laser", &CeilingLaser::laser);
    type.Fields("LaserTimeSpawn", &CeilingLaser::LaserTimeSpawn, "lvl24_laser", &CeilingLaser::lvl24_laser);
    type.Operation("LASER_SPAWN", &CeilingLaser::LASER_SPAWN);
}

void CeilingLaser::OnLoad(Reader& reader) {
    // Checked at load because the code below uses both without a null test.
    if (laser->Get<LinkToObjects>() && laser->Get<AnimationMachine>()) return;
    reader.node.Fail("a LinkToObjects and an AnimationMachine are needed by the laser of", object().name());
}

void CeilingLaser::OnStart() {
    if (auto* machine = Get<AnimationMachine>(); machine && lvl24_laser) machine->SetFloat("Lvl_24", 1);
}

void CeilingLaser::OnFrame() {
    // Track comes first, so the frame that starts a rest already counts toward it.
    if (HeroOnZone && !CD) Track();
    if (!CD) return;
    Timer += dt();
    if (Timer < LaserTimeSpawn) return;
    CD = false;
    Timer = 0;
}

void CeilingLaser::LASER_SPAWN() {
    const std::optional<Vec3> floor = FloorUnderHero();
    if (!floor) return;
    las = Hero->SpawnAttack(laser, *floor);
    las->Get<AnimationMachine>()->SetBool("Shot", true);
}

void CeilingLaser::Track() {
    if (!las) {
        if (!lvl24_laser) LASER_SPAWN();
    } else if (las->Get<LinkToObjects>()->bool_1) {
        // From here the laser is no longer moved. If it still stands with bool_1 raised after the
        // rest, another rest follows.
        CD = true;
    } else if (const std::optional<Vec3> floor = FloorUnderHero()) {
        las->SetPosition(*floor);
    }
}

std::optional<Vec3> CeilingLaser::FloorUnderHero() const {
    const Vec2 hero = Hero->position();
    std::optional<RayHit> nearest;
    for (const float side : {kProbe.x, -kProbe.x}) {
        const auto hit = scene().physics().CastRay(hero + Vec2{side, kProbe.y}, -object().up(), "CeilingLaserRaycast");
        // The shorter ray marks the higher floor: with up pointing straight up, hits at 180 and
        // 200 put the laser 20 above the hero's position, not level with it.
        if (hit && (!nearest || hit->distance <= nearest->distance)) nearest = hit;
    }
    if (!nearest) return std::nullopt;
    return Vec3{hero.x, nearest->point.y, 0};
}

}  // namespace ember
