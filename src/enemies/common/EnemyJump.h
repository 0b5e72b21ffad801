#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A zone at a ledge or a gap, which offers a jump to the walkers that stand in it.
class EnemyJump final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeStay(Object& other) override;

    /// The upward speed.
    float jump = 0;
    /// It is for those that face right rather than left.
    bool JumpOnRotateRight = true;
};

}  // namespace ember
