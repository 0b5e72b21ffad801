/*
 * Waits out an optional delay in OnFrame, then moves the object in OnStep.
 */
#include "level/ObjectMove.h"

#include "engine/scene/Description.h"

namespace ember {

void ObjectMove::Describe(Description& type) {
    type.Fields("speedX", &ObjectMove::speedX, "speedZ", &ObjectMove::speedZ, "Delay", &ObjectMove::Delay, "DelayTime",
                &ObjectMove::DelayTime);
}

void ObjectMove::OnFrame() {
    if (!Delay) return;
    DelayTimer += dt();
    // Once cleared, Delay is not set again here, so the wait happens once.
    Delay = DelayTimer < DelayTime;
}

void ObjectMove::OnStep() {
    if (!Delay) object().Move(rotation() * Vec3{speedX, 0, std::max(speedZ, 0.f)} * dt());
}

}  // namespace ember
