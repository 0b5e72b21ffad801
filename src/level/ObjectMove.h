#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Moves its object at a constant speed along its own axes.
class ObjectMove final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;
    void OnStep() override;

    /// Along the right axis, and along the forward axis, where only a positive speed counts.
    float speedX = 0;
    float speedZ = 0;
    /// Stands still for `DelayTime` first.
    bool Delay = false;
    float DelayTime = 0;
    float DelayTimer = 0;
};

}  // namespace ember
