/*
 * Puts the rider beside the platform's collider, under the same parent.
 */
#include "level/Riding.h"

namespace ember {

void RidePlatform(Object& rider, Object* platformCollider) {
    if (platformCollider) rider.SetParent(platformCollider->parent());
}

}  // namespace ember
