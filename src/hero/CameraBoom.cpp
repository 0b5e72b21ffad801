#include "hero/CameraBoom.h"

#include <algorithm>

#include "engine/scene/Description.h"

namespace ember {

void CameraBoom::Describe(Description& type) {
    type.Required("slack", &CameraBoom::slack);
    type.Required("catchUp", &CameraBoom::catchUp);
}

void CameraBoom::OnAnimate() {
    const float rig = object().parent()->position().y;
    const float gap = std::clamp(rig - height_, 0.f, std::abs(slack)) * (1 - catchUp * dt());
    height_ = rig - gap;
    object().SetLocalPosition({0, -gap, 0});
}

}  // namespace ember
