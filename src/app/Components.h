#pragma once

namespace ember {

class Registry;

/// Makes every component of the game known to content.
void RegisterComponents(Registry& registry);

// One for each folder of the game, defined in its `Register.cpp`.
void RegisterHero(Registry& registry);
void RegisterShell(Registry& registry);
void RegisterLevel(Registry& registry);
void RegisterEnemyCommon(Registry& registry);
void RegisterGoblinRoster(Registry& registry);
void RegisterTrollRoster(Registry& registry);
void RegisterSkeletonRoster(Registry& registry);
void RegisterFrostRoster(Registry& registry);
void RegisterDemonRoster(Registry& registry);

}  // namespace ember
