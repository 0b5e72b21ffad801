#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// Hangs between the camera and its rig, and is slow to rise with it: the ground stays in view during a jump.
class CameraBoom final : public Component {
public:
    static void Describe(Description& type);
    void OnAnimate() override;

    Ref<HeroController> hero;

private:
    float height_ = INFINITY;  // In the world. It is never above the rig, so the first frame finds its place.
};

}  // namespace ember
