/*
 * Gives the skeleton roster's classes the names they are registered by. The four common enemies go
 * through RegisterKind, all but the ghost with InAirSpawn; the missile, the king and his ground
 * sensor are added one by one.
 */
#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/skeleton/ButcherCont.h"
#include "enemies/skeleton/GhostCont.h"
#include "enemies/skeleton/NecromancerCont.h"
#include "enemies/skeleton/NecromancerMissile.h"
#include "enemies/skeleton/SkeletonCont.h"
#include "enemies/skeleton/SkeletonKingCont.h"

namespace ember {

void RegisterSkeletonRoster(Registry& registry) {
    RegisterKind<SkeletonCont, ZoneOption::InAirSpawn>(registry, "Skeleton");
    RegisterKind<NecromancerCont, ZoneOption::InAirSpawn>(registry, "Necromancer");
    RegisterKind<GhostCont>(registry, "Ghost");
    RegisterKind<ButcherCont, ZoneOption::InAirSpawn>(registry, "Butcher");
    registry.Add<NecromancerMissile>("NecromancerMissile");
    registry.Add<SkeletonKingCont>("SkeletonKingCont");
    registry.Add<GroundSensor>("SkeletonKingGround");
}

}  // namespace ember
