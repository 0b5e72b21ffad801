#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Camera;
class HeroController;

/// Hangs between the camera and its rig, and is slow to rise with it: the ground stays in view during a jump. In a
/// boss's fight it also rises, as far as the ground allows, to keep the boss below the boss's bar, and beyond that
/// lets the boss show through the bar.
class CameraBoom final : public Component {
public:
    static void Describe(Description& type);
    void OnAnimate() override;

    Ref<HeroController> hero;
    Ref<Camera> camera;

private:
    /// How far the top of the boss is to rise for the bar to clear it.
    float Overlap(float boomHeight) const;

    float height_ = INFINITY;  // In the world. It is never above the rig, so the first frame finds its place.
    float lift_ = 0;
};

}  // namespace ember
