#pragma once

#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"

namespace ember {

/// Lets a tool follow what content makes the game do.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnStart(std::string_view componentType) = 0;
    virtual void OnCall(std::string_view label) = 0;
};

/// One running game: its services and its scene. It has no window and no clock; whoever owns it feeds `input` and
/// calls `Advance`. The same seed and input give the same game.
class Game {
public:
    struct Options {
        uint64_t seed = 0;
        /// Where the store is kept; empty to keep it in memory.
        std::string saveFolder;
        Mixer::Output sound = Mixer::Output::None;
    };

    /// `content` must outlive the game, and may serve several.
    Game(Content& content, const Options& options);

    /// One tick, and then the change of scene that it asked for.
    void Advance(float dt = Time::kStep);
    Scene& scene() const { return *scenes.current(); }

    Content& content;
    Time time;
    Random random;
    /// For particles and the like, so that what is only seen or heard never changes what happens.
    Random cosmeticRandom;
    Input input;
    Store store;
    Mixer mixer;
    Device device;
    Observer* observer = nullptr;
    Scenes scenes;  // Last, because a scene uses the rest while it ends.
};

}  // namespace ember
