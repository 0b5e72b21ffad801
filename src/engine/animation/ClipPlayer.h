#pragma once

#include "engine/animation/Playback.h"

namespace ember {

/// Plays one clip, with no parameters: a flicker, a fade, an effect from its start to its end.
class ClipPlayer final : public Playback {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;

    /// Starts its clip over, if that has this name.
    void Play(Name name);

    /// Plays at each enabling.
    bool autoplay = true;

private:
    /// A clip as content writes it: a state of a machine, with an optional `name`.
    struct Clip {
        std::shared_ptr<const Machine> machine;
    };
    friend void Read(Reader& reader, const Node& node, Clip& clip);

    void Begin() override;

    Clip clip_;
};

}  // namespace ember
