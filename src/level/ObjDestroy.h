#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Destroys its object after a time.
class ObjDestroy final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;

    float timeToDestroy = 0;
    /// The time runs only while this is set, by content or by a clip.
    bool TimerOn = false;
    float timer = 0;
};

}  // namespace ember
