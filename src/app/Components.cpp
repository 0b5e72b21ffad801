/*
 * Fills a registry by handing it to the registration function of each part of the game in turn.
 */
#include "app/Components.h"

namespace ember {

void RegisterComponents(Registry& registry) {
    RegisterHero(registry);
    RegisterShell(registry);
    RegisterLevel(registry);
    RegisterEnemyCommon(registry);
    RegisterGoblinRoster(registry);
    RegisterTrollRoster(registry);
    RegisterSkeletonRoster(registry);
    RegisterFrostRoster(registry);
    RegisterDemonRoster(registry);
}

}  // namespace ember
