#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/skeleton/GhostCont.h"
#include "enemies/skeleton/SkeletonCont.h"

namespace ember {

void RegisterSkeletonRoster(Registry& registry) {
    RegisterKind<SkeletonCont, ZoneOption::InAirSpawn>(registry, "Skeleton");
    RegisterKind<GhostCont>(registry, "Ghost");
}

}  // namespace ember
