/*
 * Gives the swamp's classes the names they are registered by. The four common trolls go through
 * RegisterKind with no zone option, while the two bosses are added directly, under their class
 * names.
 */
#include "app/Components.h"
#include "enemies/common/kit/Kit.h"
#include "enemies/troll/TrollArcherCont.h"
#include "enemies/troll/TrollPriestCont.h"
#include "enemies/troll/TrollShamanCont.h"
#include "enemies/troll/TrollSpearmanCont.h"
#include "enemies/troll/TrollWarriorCont.h"
#include "enemies/troll/TrollWizardCont.h"

namespace ember {

void RegisterTrollRoster(Registry& registry) {
    RegisterKind<TrollWarriorCont>(registry, "TrollWarrior");
    RegisterKind<TrollSpearmanCont>(registry, "TrollSpearman");
    RegisterKind<TrollShamanCont>(registry, "TrollShaman");
    RegisterKind<TrollArcherCont>(registry, "TrollArcher");
    registry.Add<TrollWizardCont>("TrollWizardCont");
    registry.Add<TrollPriestCont>("TrollPriestCont");
}

}  // namespace ember
