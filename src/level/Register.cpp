#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "level/LinkToObjects.h"
#include "level/ObjDestroy.h"
#include "level/ObjectMove.h"

namespace ember {

void RegisterLevel(Registry& registry) {
    registry.Add<LinkToObjects>("LinkToObjects");
    registry.Add<ObjDestroy>("ObjDestroy");
    registry.Add<ObjectMove>("ObjectMove");
}

}  // namespace ember
