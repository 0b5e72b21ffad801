/*
 * Calls `JUMP` on a walker for as long as it stays in the zone, passing the speed and the facing;
 * objects without a `WalkingEnemy` are ignored.
 */
#include "enemies/common/EnemyJump.h"

#include "enemies/common/WalkingEnemy.h"
#include "engine/scene/Description.h"

namespace ember {

void EnemyJump::Describe(Description& type) {
    type.Required("jump", &EnemyJump::jump);
    type.Field("JumpOnRotateRight", &EnemyJump::JumpOnRotateRight);
}

void EnemyJump::OnVolumeStay(Object& other) {
    if (auto* walker = other.Get<WalkingEnemy>()) walker->JUMP(jump, JumpOnRotateRight);
}

}  // namespace ember
