/*
 * Throws stones while the hero is in a zone, and ends each stone when its hitbox is gone or it
 * reaches a "Respawn" volume. StoneBoulderSpawn counts time only while HeroOnZone is set, spawns
 * through the hero's SpawnAttack and then gives the body its speed and spin. From there the
 * StoneBoulder looks after itself through its frame, volume and contact events.
 */
#include "level/StoneBoulder.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/content/Template.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {

void StoneBoulder::Describe(Description& type) {
    type.RequiredFields("Hitbox", &StoneBoulder::Hitbox, "HitboxHero", &StoneBoulder::HitboxHero, "GroundingEffect",
                        &StoneBoulder::GroundingEffect);
    type.Needs<Body>();
}

void StoneBoulder::OnFrame() {
    // Describe requires the hitbox, so an empty reference means that it has gone since.
    if (!Hitbox) object().Destroy();
}

void StoneBoulder::OnVolumeEnter(Object& other) {
    if (!other.Is("Respawn")) return;
    Spawn(GroundingEffect, position(), rotation());
    if (Hitbox) Hitbox->Destr();
    object().Destroy();
}

void StoneBoulder::OnContactBegin(Object& other) {
    if (other.Is("Ground")) Spawn(GroundingEffect, position(), rotation());
}

void StoneBoulderSpawn::Describe(Description& type) {
    HeroZone::Describe(type);
    type.RequiredFields("Hero", &StoneBoulderSpawn::Hero, "StoneBoulderPrefab", &StoneBoulderSpawn::StoneBoulderPrefab);
    type.Fields("VelocityX", &StoneBoulderSpawn::VelocityX, "VelocityY", &StoneBoulderSpawn::VelocityY,
                "AngularVelocity", &StoneBoulderSpawn::AngularVelocity);
    type.Required("SpawnTime", &StoneBoulderSpawn::SpawnTime);
    type.Field("Timer", &StoneBoulderSpawn::Timer);
}

void StoneBoulderSpawn::OnLoad(Reader& reader) {
    // Requiring a StoneBoulder also brings a Body, through its Needs, and OnFrame relies on that
    // when it dereferences the result.
    if (!StoneBoulderPrefab->Get<StoneBoulder>()) reader.node.Fail("no StoneBoulder is thrown by", object().name());
}

void StoneBoulderSpawn::OnStart() {
    if (IsEasy(store())) Timer *= 1.2f;
}

void StoneBoulderSpawn::OnFrame() {
    // Leaving the zone pauses the count: 2 seconds gathered before are still there on return.
    if (!HeroOnZone) return;
    Timer += dt();
    if (Timer < SpawnTime) return;
    Body& stone = *Hero->SpawnAttack(StoneBoulderPrefab, position()).Get<Body>();
    stone.velocity = {VelocityX, VelocityY};
    stone.angularVelocity = AngularVelocity;
    Timer = 0;
}

}  // namespace ember
