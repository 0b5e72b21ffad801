#include "app/Components.h"

namespace ember {

void RegisterComponents(Registry& registry) {
    RegisterHero(registry);
    RegisterShell(registry);
    RegisterLevel(registry);
    RegisterEnemyCommon(registry);
}

}  // namespace ember
