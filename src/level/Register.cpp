#include "app/Components.h"
#include "engine/scene/Registry.h"

namespace ember {

void RegisterLevel(Registry&) {}

}  // namespace ember
