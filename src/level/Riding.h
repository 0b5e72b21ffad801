#pragma once

#include "engine/scene/Object.h"

namespace ember {

/// Makes `rider` move with a platform, by putting it under the parent of the platform's collider. Does nothing without
/// a platform. `rider.SetParent(nullptr)` lets go.
void RidePlatform(Object& rider, Object* platformCollider);

}  // namespace ember
