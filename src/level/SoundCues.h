#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Starts its object's sound over at even intervals.
class CycleSound final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;

    float CycleTime = 0;
    /// Plays in the first frame too.
    bool StartSound = false;

private:
    float timer_ = 0;
};

/// Lets a clip play sounds through its object's source.
class PlaySoundEvent final : public Component {
public:
    static void Describe(Description& type);

    void PLAY_SOUND(const Sound* clip);
};

}  // namespace ember
