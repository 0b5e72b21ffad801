/*
 * Disables the machine on activation and enables it once the delay has passed.
 */
#include "level/ComponentEnabled.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"

namespace ember {

void ComponentEnabled::Describe(Description& type) {
    type.Fields("time", &ComponentEnabled::delay, "ANIMATION", &ComponentEnabled::ANIMATION);
}

void ComponentEnabled::OnEnable() {
    machine_ = ANIMATION ? Get<AnimationMachine>() : nullptr;
    if (machine_) machine_->SetEnabled(false);
    timer_ = 0;
}

void ComponentEnabled::OnFrame() {
    timer_ += dt();
    // Repeats in each frame after the delay, so a machine disabled elsewhere meanwhile is enabled
    // again.
    if (machine_ && timer_ >= delay) machine_->SetEnabled(true);
}

}  // namespace ember
