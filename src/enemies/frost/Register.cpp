#include "app/Components.h"

namespace ember {

void RegisterFrostRoster(Registry&) {}

}  // namespace ember
