/*
 * Spawns missiles and their flashes at one or two muzzles, through three operations. All of them
 * go through Fire, which places the missile at one point of the muzzle and the effect at the
 * other. Only the volcano shot goes on to set a velocity; the others leave the missile as it was
 * spawned.
 */
#include "level/MissileSpawn.h"

#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void MissileSpawn::Describe(Description& type) {
    type.RequiredFields("Hero", &MissileSpawn::Hero, "Missile", &MissileSpawn::Missile, "MissileSpawnEffect",
                        &MissileSpawn::MissileSpawnEffect);
    type.Required("MissileSpawnPos", &MissileSpawn::first, &Muzzle::missile);
    type.Required("MissileSpawnEffectPos", &MissileSpawn::first, &Muzzle::effect);
    // The second muzzle is optional, so its points may be empty and need a test before use.
    type.Field("MissileSpawnPos_2", &MissileSpawn::second, &Muzzle::missile);
    type.Field("MissileSpawnEffectPos_2", &MissileSpawn::second, &Muzzle::effect);
    type.Field("VolcanoMissileVelocityXMin", &MissileSpawn::volcanoVelocityX, &Range::min);
    type.Field("VolcanoMissileVelocityXMax", &MissileSpawn::volcanoVelocityX, &Range::max);
    type.Field("VolcanoMissileVelocityYMin", &MissileSpawn::volcanoVelocityY, &Range::min);
    type.Field("VolcanoMissileVelocityYMax", &MissileSpawn::volcanoVelocityY, &Range::max);
    type.Fields("rotateRight", &MissileSpawn::rotateRight, "AngularVolcano", &MissileSpawn::AngularVolcano);
    type.Operations("SpawnMissile", &MissileSpawn::SpawnMissile, "Spawn_2_Missiles", &MissileSpawn::Spawn_2_Missiles,
                    "SpawnVolcanoMissile", &MissileSpawn::SpawnVolcanoMissile);
}

void MissileSpawn::SpawnMissile() { Fire(first); }

void MissileSpawn::Spawn_2_Missiles() {
    Fire(first);
    // Fire reads both points without a test, so a half-filled muzzle is skipped.
    if (second.missile && second.effect) Fire(second);
}

void MissileSpawn::SpawnVolcanoMissile() {
    Body* body = Fire(first).Get<Body>();
    // Only the sideways part is mirrored: with side at -1, a draw of 20 for x gives -20. Without
    // AngularVolcano, rotateRight has no effect.
    const float side = AngularVolcano && !rotateRight ? -1.f : 1.f;
    if (body) body->velocity = {side * random().Real(volcanoVelocityX), random().Real(volcanoVelocityY)};
}

Object& MissileSpawn::Fire(const Muzzle& muzzle) {
    Object& missile = Hero->SpawnAttack(Missile, muzzle.missile->position(), muzzle.missile->rotation());
    Spawn(MissileSpawnEffect, muzzle.effect->position(), muzzle.effect->rotation());
    return missile;
}

}  // namespace ember
