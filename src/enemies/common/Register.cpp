#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace ember {

void RegisterEnemyCommon(Registry&) {}

}  // namespace ember
