#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace ember {

void RegisterShell(Registry&) {}

}  // namespace ember
