#include "app/Components.h"

namespace ember {

void RegisterTrollRoster(Registry&) {}

}  // namespace ember
