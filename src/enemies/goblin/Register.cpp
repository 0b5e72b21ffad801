#include "app/Components.h"

namespace ember {

void RegisterGoblinRoster(Registry&) {}

}  // namespace ember
