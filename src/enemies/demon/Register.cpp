#include "app/Components.h"

namespace ember {

void RegisterDemonRoster(Registry&) {}

}  // namespace ember
