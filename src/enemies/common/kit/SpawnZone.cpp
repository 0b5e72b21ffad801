/*
 * Turns a template into a live enemy when the hero enters and copies the zone's settings onto it.
 * Volume events, `StartAll` and direct calls all lead to `SPAWN_ENEMY`, which links the enemy to
 * its aggro trigger and then applies the ambush and walker settings. `CurrentEnemy` ties entry to
 * exit: it blocks a second spawn on entry and names the enemy to remove on exit.
 */
#include "enemies/common/kit/SpawnZone.h"

#include "enemies/common/Ambush.h"
#include "enemies/common/EnemyStats.h"
#include "enemies/common/WalkingEnemy.h"
#include "enemies/common/kit/AggroTrigger.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "level/Riding.h"

namespace ember {
namespace {

constexpr Range kEmergenceSpeed{0.9f, 1.25f};
/// An ambush's enemies come in numbers, so each may wait longer between its attacks.
constexpr float kAmbushWait = 1.5f;
constexpr float kReadyTimer = 10;

}  // namespace

void SpawnZone::Describe(Description& type) {
    type.Required("Enemy", &SpawnZone::Enemy);
    type.Fields("RotateLeft", &SpawnZone::RotateLeft, "AgrTrigger", &SpawnZone::AgrTrigger, "Patrol",
                &SpawnZone::Patrol, "PatrolRangeLeft", &SpawnZone::PatrolRangeLeft, "PatrolRangeRight",
                &SpawnZone::PatrolRangeRight, "PatrolAgrTriggerOnHero", &SpawnZone::PatrolAgrTriggerOnHero, "Ambush",
                &SpawnZone::Ambush, "NextAmbush", &SpawnZone::NextAmbush, "AmbushWalls", &SpawnZone::AmbushWalls);
}

void SpawnZone::OnLoad(Reader& reader) {
    name_ = Name(type().name);
    if (NextAmbush && !NextAmbush->Get<SpawnZone>()) reader.node.Fail("no spawn zone on", NextAmbush->name());
}

void SpawnZone::OnVolumeEnter(Object& other) {
    if (other.Is("Hero") && !CurrentEnemy) SPAWN_ENEMY();
}

void SpawnZone::OnVolumeLeave(Object& other) {
    // An enemy with aggro stays when the hero leaves, and so does an ambusher even without it.
    if (other.Is("Hero") && CurrentEnemy && !Ambush && !CurrentEnemy->Agr) CurrentEnemy->object().Destroy();
}

void SpawnZone::StartAll(const Object& holder, std::span<const Name> zones) {
    // Going by names first keeps the caller's order, whatever the order of the components; zones
    // that share a name all start.
    for (const Name name : zones) {
        for (const auto& component : holder.components()) {
            auto* zone = dynamic_cast<SpawnZone*>(component.get());
            if (zone && zone->name_ == name) zone->SPAWN_ENEMY();
        }
    }
}

void SpawnZone::SPAWN_ENEMY() {
    RegularEnemy& enemy = *Spawn(Enemy, position()).Get<RegularEnemy>();
    CurrentEnemy = enemy;
    enemy.Face(!RotateLeft);
    // The trigger points at one enemy at a time, so with a second spawn it wakes only the newer
    // one.
    if (AgrTrigger) AgrTrigger->Enemy = enemy;
    if (AgrTrigger && PatrolAgrTriggerOnHero) enemy.AgrTrigger = AgrTrigger->object();
    enemy.Patrol = Patrol;
    enemy.PatrolRangeLeft = PatrolRangeLeft;
    enemy.PatrolRangeRight = PatrolRangeRight;
    if (Ambush) Emerge(enemy);
    if (auto* walker = enemy.Get<WalkingEnemy>()) Place(*walker);
    if (CooldownReady) enemy.cooldownTimer = kReadyTimer;
}

void SpawnZone::Emerge(RegularEnemy& enemy) const {
    enemy.ANIM->SetBool("Ambush", true);
    enemy.ANIM->SetFloat("AmbushSpeed", random().Real(kEmergenceSpeed));
    enemy.SPRITES_ENEMY_AMBUSH();
    enemy.NextAmbush = NextAmbush;
    if (AmbushWalls) AmbushWalls->Close();
    enemy.ES->CurrentAmbush = AmbushWalls;
    // This scales the enemy's own value, so a maximum of 2 becomes 3.
    enemy.cooldownDurationMax *= kAmbushWait;
}

void SpawnZone::Place(WalkingEnemy& walker) const {
    walker.legs.RunForwardStop = RunForwardStop;
    RidePlatform(walker.object(), MovePlatformParent);
    walker.CurrentPlatform = MovePlatformParent;
    if (!InAirSpawn) return;
    walker.AGR();
    // The ground sensor reports a landing only to an enemy that isn't grounded; left true, the
    // first touch would bring neither smoke nor shadow.
    walker.OnGround = false;
    walker.Shadow->SetActive(false);
}

}  // namespace ember
