#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Name.h"

namespace ember {

struct Sound;

enum class SoundGroup { Game, Interface, Music };
constexpr auto Words(SoundGroup) { return std::to_array<std::string_view>({"Game", "Interface", "Music"}); }

/// Plays sounds in three groups. With no output, or no device, it keeps its settings and stays silent.
class Mixer {
public:
    enum class Output { None, Device, Memory };
    /// One playing of a sound. 0 is none.
    using Voice = uint32_t;

    struct Playing {
        SoundGroup group = SoundGroup::Game;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    explicit Mixer(Output output);
    ~Mixer();

    /// "GameSoundVolume", "InterfaceVolume" and "MusicVolume" are in decibels; -80 is silence. "GameSoundPitch" pauses
    /// the game's sounds at 0. "MusicEQ" muffles the music as it falls from 1.
    void Set(Name parameter, float value);
    float Get(Name parameter) const;

    /// Decodes these sounds now, so that playing one doesn't hold up a tick, and lets go of all others that are silent.
    void Prepare(std::span<const Sound* const> sounds);
    /// Gives no voice to a one-shot that is inaudible, or has already been started in this tick.
    Voice Play(const Sound& sound, const Playing& playing);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    void Stop(SoundGroup group);

    /// How much is heard of a sound made at a place in the world, from 0 to 1.
    float Audibility(Vec2 place) const;
    /// Keeps the music flowing; once a tick.
    void Advance();
    /// With `Output::Memory`: mixes the next mono samples, at 44.1 kHz.
    void Render(std::span<float> samples);

    /// Where the world is heard from.
    Vec2 listener{};

private:
    class Backend;

    void ApplyParameters();

    std::array<float, 5> parameters_{0, 0, 0, 1, 1};
    std::unique_ptr<Backend> backend_;
};

}  // namespace ember
