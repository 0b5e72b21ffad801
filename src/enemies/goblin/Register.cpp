/*
 * Enters the goblin enemies and their helpers in the registry under the names by which they are
 * looked up, the four common goblins through RegisterKind and the rest directly.
 */
#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/goblin/GoblinPyromaniacCont.h"
#include "enemies/goblin/GoblinSmasherCont.h"
#include "enemies/goblin/GoblinSniperCont.h"
#include "enemies/goblin/GoblinWarriorCont.h"
#include "enemies/goblin/MechoGoblinCont.h"
#include "enemies/goblin/TruckEnemySpawn.h"

namespace ember {

void RegisterGoblinRoster(Registry& registry) {
    RegisterKind<GoblinWarriorCont>(registry, "GoblinWarrior");
    RegisterKind<GoblinSniperCont>(registry, "GoblinSniper");
    RegisterKind<GoblinSmasherCont>(registry, "GoblinSmasher");
    RegisterKind<GoblinPyromaniacCont>(registry, "GoblinPyromaniac");
    registry.Add<GoblinPyromaniacGround>("GoblinPyromaniacGround");
    // Goes by its full class name, unlike the kinds above.
    registry.Add<MechoGoblinCont>("MechoGoblinCont");
    registry.Add<TruckEnemySpawn>("TruckEnemySpawn");
}

}  // namespace ember
