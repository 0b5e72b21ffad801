/*
 * Leaves a missile at its own position once each `SpawnCycle` while `OnStep` moves it along its
 * right axis, and destroys its object on entering the wall that `rightDestr` selects.
 */
#include "enemies/common/EnemyDamageSpawner.h"

#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void EnemyDamageSpawner::Describe(Description& type) {
    type.RequiredFields("hero", &EnemyDamageSpawner::hero, "missile", &EnemyDamageSpawner::missile, "speed",
                        &EnemyDamageSpawner::speed, "SpawnCycle", &EnemyDamageSpawner::SpawnCycle);
    type.Fields("startSpawn", &EnemyDamageSpawner::startSpawn, "rightDestr", &EnemyDamageSpawner::rightDestr,
                "SpawnToUp", &EnemyDamageSpawner::SpawnToUp, "ScaleSpawn", &EnemyDamageSpawner::ScaleSpawn, "ScalePlus",
                &EnemyDamageSpawner::ScalePlus);
}

void EnemyDamageSpawner::OnStart() {
    if (startSpawn) timer_ = SpawnCycle;
}

void EnemyDamageSpawner::OnFrame() {
    if ((timer_ += dt()) < SpawnCycle) return;
    // The time past the cycle is dropped, so a long frame spawns one missile, not several.
    timer_ = 0;
    Object& copy = hero->SpawnAttack(missile, position(), SpawnToUp ? Roll(90) : rotation());
    if (ScalePlus < 0) return;
    // With `ScaleSpawn` 1 and `ScalePlus` 0.5, the missiles come out at 1, 1.5 and 2.
    copy.SetScale(Vec2{ScaleSpawn});
    ScaleSpawn += ScalePlus;
}

void EnemyDamageSpawner::OnStep() { object().Move(object().right() * speed * dt()); }

void EnemyDamageSpawner::OnVolumeEnter(Object& other) {
    if (rightDestr ? other.Is("R_Wall") : other.Is("L_Wall")) object().Destroy();
}

}  // namespace ember
