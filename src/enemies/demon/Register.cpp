/*
 * Registers the demon enemies by name: four kinds go through RegisterKind, while the boss is added
 * directly as a component type.
 */
#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/demon/DemonAssassinCont.h"
#include "enemies/demon/DemonBossCont.h"
#include "enemies/demon/DemonLightningCont.h"
#include "enemies/demon/DemonSmasherCont.h"
#include "enemies/demon/DevilCont.h"

namespace ember {

void RegisterDemonRoster(Registry& registry) {
    RegisterKind<DemonLightningCont>(registry, "DemonLightning");
    RegisterKind<DemonAssassinCont>(registry, "DemonAssassin");
    RegisterKind<DemonSmasherCont>(registry, "DemonSmasher");
    // Of the four kinds, the devil alone passes ZoneOption::CooldownReady.
    RegisterKind<DevilCont, ZoneOption::CooldownReady>(registry, "Devil");
    registry.Add<DemonBossCont>("DemonBossCont");
}

}  // namespace ember
