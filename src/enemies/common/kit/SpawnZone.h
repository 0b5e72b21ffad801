#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace ember {

class AggroTrigger;
class Ambush;
class RegularEnemy;
class WalkingEnemy;

/// Makes its enemy when the hero comes near, and takes it away again if the hero leaves unnoticed.
class SpawnZone : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnVolumeEnter(Object& other) override;
    void OnVolumeLeave(Object& other) override;

    /// Makes an enemy, even if the last one is still there.
    void SPAWN_ENEMY();
    /// Calls `SPAWN_ENEMY` of the zones on an object that have these names, in their order.
    static void StartAll(const Object& holder, std::span<const Name> zones);

    const Template* Enemy = nullptr;
    bool RotateLeft = false;
    Ref<AggroTrigger> AgrTrigger;

    bool Patrol = false;
    float PatrolRangeLeft = 0, PatrolRangeRight = 0;
    /// The enemy carries the aggro trigger along on its patrol.
    bool PatrolAgrTriggerOnHero = false;

    /// The enemy emerges, starts the zone on `NextAmbush`, counts toward `AmbushWalls` and is never taken away.
    bool Ambush = false;
    Ref<Object> NextAmbush;
    Ref<class Ambush> AmbushWalls;

    /// A walker stops at a wall ahead.
    bool RunForwardStop = false;
    /// The collider of the moving platform that a walker starts on.
    Ref<Object> MovePlatformParent;
    /// A walker drops from the air, with aggro.
    bool InAirSpawn = false;
    /// The enemy's first attack is due at once.
    bool CooldownReady = false;

    /// The enemy that it made last.
    Ref<RegularEnemy> CurrentEnemy;

private:
    void Emerge(RegularEnemy& enemy) const;
    void Place(WalkingEnemy& walker) const;

    Name name_;
};

}  // namespace ember
