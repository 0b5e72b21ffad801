#include "level/ObjDestroy.h"

#include "engine/scene/Description.h"

namespace ember {

void ObjDestroy::Describe(Description& type) {
    type.Field("timeToDestroy", &ObjDestroy::timeToDestroy);
    type.Field("TimerOn", &ObjDestroy::TimerOn);
}

void ObjDestroy::OnFrame() {
    if (!TimerOn) return;
    timer += dt();
    if (timer >= timeToDestroy) object().Destroy();
}

}  // namespace ember
