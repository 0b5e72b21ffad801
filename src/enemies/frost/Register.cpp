/*
 * Registers the glacier's enemies by name: the four regular kinds go through RegisterKind, each
 * with ZoneOption::CooldownReady, while the boss is added directly.
 */
#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/frost/GiantCont.h"
#include "enemies/frost/IceMonsterCont.h"
#include "enemies/frost/IceSkeletonCont.h"
#include "enemies/frost/SavageCont.h"
#include "enemies/frost/SavageIceBoulder.h"
#include "enemies/frost/YetiCont.h"

namespace ember {

void RegisterFrostRoster(Registry& registry) {
    RegisterKind<YetiCont, ZoneOption::CooldownReady>(registry, "Yeti");
    RegisterKind<SavageCont, ZoneOption::CooldownReady>(registry, "Savage");
    RegisterKind<GiantCont, ZoneOption::CooldownReady>(registry, "Giant");
    RegisterKind<IceSkeletonCont, ZoneOption::CooldownReady>(registry, "IceSkeleton");
    // The savage's boulder is a component of its own rather than an enemy kind, so it is added
    // directly too.
    registry.Add<SavageIceBoulder>("SavageIceBoulder");
    registry.Add<IceMonsterCont>("IceMonsterCont");
}

}  // namespace ember
