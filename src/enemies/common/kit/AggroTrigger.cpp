/*
 * The hero's entry wakes the linked enemy and uses the trigger up; without an enemy nothing
 * happens.
 */
#include "enemies/common/kit/AggroTrigger.h"

#include "enemies/common/RegularEnemy.h"

namespace ember {

void AggroTrigger::OnVolumeEnter(Object& other) {
    if (!other.Is("Hero") || !Enemy) return;
    Enemy->AGR();
    object().Destroy();
}

}  // namespace ember
