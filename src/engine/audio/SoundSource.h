#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace ember {

/// Makes sounds where its object is. A loop stops when it is disabled; one-shots play out even if it is destroyed.
class SoundSource final : public Component {
public:
    static void Describe(Description& type);
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Plays `sound` from its beginning.
    void Play();
    /// Plays another sound over whatever is playing. Null is ignored.
    void PlayOneShot(const Sound* shot);

    const Sound* sound = nullptr;
    SoundGroup group = SoundGroup::Game;
    float volume = 1;
    bool loop = false;
    /// Plays `sound` when it starts, and whenever it is enabled again.
    bool autoplay = true;
    /// In the game group: fades with its distance from the view.
    bool spatial = true;
    /// In the game group: how far the pitch strays either way, so that repeats don't sound alike.
    float pitchSpread = 0.05f;

private:
    float Audibility() const;
    Mixer::Voice Start(const Sound& what, bool looped) const;
    void Stop();

    Mixer::Voice voice_ = 0;
    bool looping_ = false;
};

}  // namespace ember
