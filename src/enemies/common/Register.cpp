/*
 * Gives the registry the components that enemies share, each under a name spelled like its class.
 * The bases for regular, flying and walking enemies are not among them: their constructors are
 * protected, so only a derived kind can be made.
 */
#include "app/Components.h"
#include "enemies/common/Ambush.h"
#include "enemies/common/EnemyBarScript.h"
#include "enemies/common/EnemyDamageSpawner.h"
#include "enemies/common/EnemyHealbox.h"
#include "enemies/common/EnemyHitbox.h"
#include "enemies/common/EnemyJump.h"
#include "enemies/common/EnemyStats.h"
#include "engine/scene/Registry.h"

namespace ember {

void RegisterEnemyCommon(Registry& registry) {
    registry.Add<Ambush>("Ambush");
    registry.Add<EnemyBarScript>("EnemyBarScript");
    registry.Add<EnemyDamageSpawner>("EnemyDamageSpawner");
    registry.Add<EnemyExplosiveDelaySpawn>("EnemyExplosiveDelaySpawn");
    registry.Add<EnemyHealbox>("EnemyHealbox");
    registry.Add<EnemyHitbox>("EnemyHitbox");
    registry.Add<EnemyJump>("EnemyJump");
    registry.Add<EnemyStats>("EnemyStats");
}

}  // namespace ember
