/*
 * Adds up frame time while TimerOn is set; clearing it pauses the count and keeps what has run.
 */
#include "level/ObjDestroy.h"

#include "engine/scene/Description.h"

namespace ember {

void ObjDestroy::Describe(Description& type) {
    type.Fields("timeToDestroy", &ObjDestroy::timeToDestroy, "TimerOn", &ObjDestroy::TimerOn);
}

void ObjDestroy::OnFrame() {
    if (!TimerOn) return;
    timer += dt();
    if (timer >= timeToDestroy) object().Destroy();
}

}  // namespace ember
