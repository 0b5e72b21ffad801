#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace ember {

void RegisterHero(Registry&) {}

}  // namespace ember
