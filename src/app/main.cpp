/*
 * Registers the components first, then runs the program with that registry and returns its result.
 */
#include "app/Components.h"
#include "engine/platform/Program.h"
#include "engine/scene/Registry.h"

int main() {
    ember::Registry registry;
    RegisterComponents(registry);
    return ember::RunProgram("Emberwake", registry);
}
