#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hangs between the camera and its rig, and is slow to rise with it: the ground stays in view during a jump.
class CameraBoom final : public Component {
public:
    static void Describe(Description& type);
    void OnAnimate() override;

    /// The most that it stays below the rig, and the share of that gap that it closes in a second.
    float slack = 0;
    float catchUp = 0;

private:
    float height_ = INFINITY;  // In the world. It is never above the rig, so the first frame finds its place.
};

}  // namespace ember
