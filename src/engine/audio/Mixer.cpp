/*
 * Shares a fixed set of OpenAL channels among the sounds being played. The mixer keeps the
 * parameters and passes work to a backend, which exists if a device and context could be opened;
 * without one, settings are still stored and playing returns voice 0. The backend holds recordings
 * by the address of their sound and makes its own context current before it touches sources or
 * buffers. Parameters become settings for each group, which reach a channel through Apply.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include "engine/audio/Channel.h"
#include "engine/content/Content.h"
#include "engine/core/Parallel.h"

namespace ember {
namespace {

// In the order of parameters_, which ApplyParameters unpacks by position.
constexpr std::array<Name, 5> kParameters{"GameSoundVolume", "InterfaceVolume", "MusicVolume", "GameSoundPitch",
                                          "MusicEQ"};
constexpr float kSilence = -80;
constexpr int kChannels = 32;

// An unknown name gives 5, which at() in Set and Get turns into an exception.
size_t IndexOf(Name parameter) { return std::ranges::find(kParameters, parameter) - kParameters.begin(); }

// -20 dB gives 0.1. From -80 down the result is exactly 0, not the 0.0001 of the formula.
float Gain(float decibels) { return decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20); }

using OpenDevice = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using OpenContext = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

// Without a device the context is null as well. The memory attributes fix mono floats, which is
// the layout that Render passes on.
OpenContext CreateContext(ALCdevice* device, Mixer::Output output) {
    constexpr ALCint kForDevice[]{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    constexpr ALCint kForMemory[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, 44100, 0};
    const ALCint* attributes = output == Mixer::Output::Memory ? kForMemory : kForDevice;
    return {device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext};
}

}  // namespace

/// The open device and all that plays on it.
class Mixer::Backend {
public:
    /// The context must be current.
    Backend(OpenDevice device, OpenContext context) : device_(std::move(device)), context_(std::move(context)) {}
    // The members are destroyed after this body, and their sources and buffers must be deleted in
    // this context.
    ~Backend() { MakeCurrent(); }

    void Prepare(std::span<const Sound* const> sounds) {
        MakeCurrent();
        // A recording that a channel still plays is kept, since the channel points to it and
        // OpenAL wouldn't delete its buffer.
        std::erase_if(recordings_, [&](const auto& held) {
            return !std::ranges::count(sounds, held.first) &&
                   !std::ranges::count(channels_, &held.second, &Channel::recording);
        });
        std::vector<const Sound*> missing;
        for (const Sound* sound : sounds) {
            // Listed once even if the caller names it twice, so that it isn't decoded twice.
            if (!recordings_.contains(sound) && !std::ranges::count(missing, sound)) missing.push_back(sound);
        }
        // After reading the scene's files, decoding is most of its loading; each sound is decoded on its own.
        MakeInOrder(
            missing.size(), [&](size_t i) { return Decoding(missing[i]->path); },
            [&](size_t i, Decoding decoding) { recordings_.try_emplace(missing[i], std::move(decoding)); });
    }

    // Returns 0 if the sound was merged with a twin or if no channel can be spared. Otherwise the
    // voice is a new number, so an old voice doesn't reach the sound that took over its channel.
    Voice Play(const Sound& sound, const Playing& playing) {
        MakeCurrent();
        const Recording& recording = RecordingOf(sound);
        if (Channel* twin = playing.loop ? nullptr : JustStarted(recording, playing.group)) {
            // Two equal shots in one tick, at 0.4 and 0.7, become one at 0.7 instead of adding up.
            twin->playing.volume = std::max(twin->playing.volume, playing.volume);
            Apply(*twin);
            return 0;
        }
        for (Channel& channel : channels_) {
            // A stream has a single decoder, which can't serve two channels at different places.
            if (channel.recording == &recording && recording.streamed()) channel.Stop();
        }
        // Free channels come first, at -1. Otherwise the least worth is taken, even if the new
        // sound is quieter still.
        Channel& channel = *std::ranges::min_element(channels_, {}, Worth);
        if (Worth(channel) == kIndispensable) return 0;
        channel.Load(recording, playing);
        Apply(channel);
        return channel.voice = ++lastVoice_;
    }

    void ForEachBusy(auto&& visit) {
        MakeCurrent();
        for (Channel& channel : channels_) {
            if (channel.recording) visit(channel);
        }
    }

    void Apply(Channel& channel) const { channel.Apply(groups[static_cast<int>(channel.playing.group)]); }
    void Render(std::span<float> samples) {
        alcRenderSamplesSOFT(device_.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    }

    // The defaults match what ApplyParameters makes of the mixer's initial values, so a new
    // backend needs no first call.
    std::array<GroupSettings, 3> groups;

private:
    static constexpr float kIndispensable = std::numeric_limits<float>::max();

    /// How much would be missed if the channel were taken: least of an old, quiet one-shot.
    static float Worth(const Channel& channel) {
        // A shot at volume 1 and age 9 is worth 0.1, so it gives way before a fresh one at 0.2.
        if (!channel.recording) return -1;
        if (channel.playing.loop || channel.playing.group == SoundGroup::Music) return kIndispensable;
        return channel.playing.volume / static_cast<float>(1 + channel.age);
    }

    // A sound that wasn't prepared is read and decoded here, while the caller waits.
    const Recording& RecordingOf(const Sound& sound) {
        const auto held = recordings_.find(&sound);
        return held != recordings_.end() ? held->second
                                         : recordings_.try_emplace(&sound, Decoding(sound.path)).first->second;
    }

    Channel* JustStarted(const Recording& recording, SoundGroup group) {
        const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
            // Age stays 0 until the first Advance, which is what makes this the same tick.
            return channel.recording == &recording && channel.age == 0 && channel.playing.group == group &&
                   !channel.playing.loop;
        });
        return found == channels_.end() ? nullptr : &*found;
    }

    /// Another mixer of this process may have been used meanwhile.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
    }

    // The order matters: channels are destroyed before the recordings they use, then the context,
    // then the device.
    OpenDevice device_;
    OpenContext context_;
    // A map, because channels keep pointers to its recordings and these stay in place as others
    // come and go.
    std::map<const Sound*, Recording> recordings_;
    std::array<Channel, kChannels> channels_;
    Voice lastVoice_ = 0;
};

Mixer::Mixer(Output output) {
    if (output == Output::None) return;
    OpenDevice device(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
                      alcCloseDevice);
    OpenContext context = CreateContext(device.get(), output);
    // The context must be current before the backend is made, since its channels create their
    // sources at once.
    if (context && alcMakeContextCurrent(context.get())) {
        backend_ = std::make_unique<Backend>(std::move(device), std::move(context));
    } else {
        fmt::print(stderr, "There is no sound device; playing in silence.\n");
    }
}

// Defined here, where Backend is a complete type that unique_ptr can delete.
Mixer::~Mixer() = default;

void Mixer::Set(Name parameter, float value) {
    parameters_.at(IndexOf(parameter)) = value;
    if (backend_) ApplyParameters();
}

float Mixer::Get(Name parameter) const { return parameters_.at(IndexOf(parameter)); }

void Mixer::ApplyParameters() {
    constexpr float kFullMuffle = -72;  // Decibels of treble.
    const auto [game, ui, music, pitch, equaliser] = parameters_;
    // An equaliser of 1 gives a treble of 1; 0.5 gives -36 dB, about 0.016; 0 gives -72 dB.
    backend_->groups = {{{.gain = Gain(game), .pitch = pitch},
                         {.gain = Gain(ui)},
                         {.gain = Gain(music), .treble = Gain(kFullMuffle * std::clamp(1 - equaliser, 0.f, 1.f))}}};
    backend_->ForEachBusy([this](Channel& channel) { backend_->Apply(channel); });
}

void Mixer::Prepare(std::span<const Sound* const> sounds) {
    if (backend_) backend_->Prepare(sounds);
}

Mixer::Voice Mixer::Play(const Sound& sound, const Playing& playing) {
    // A silent loop still gets a channel, because SetVolume may raise it later; a silent shot
    // would end unheard.
    return backend_ && (playing.loop || playing.volume > 0) ? backend_->Play(sound, playing) : 0;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (!backend_) return;
    backend_->ForEachBusy([&](Channel& channel) {
        // An unchanged volume is skipped, which spares the OpenAL calls when it is set every
        // frame.
        if (channel.voice == voice && std::exchange(channel.playing.volume, volume) != volume) backend_->Apply(channel);
    });
}

void Mixer::Stop(Voice voice) {
    if (!backend_) return;
    backend_->ForEachBusy([=](Channel& channel) {
        if (channel.voice == voice) channel.Stop();
    });
}

void Mixer::Stop(SoundGroup group) {
    if (!backend_) return;
    backend_->ForEachBusy([=](Channel& channel) {
        if (channel.playing.group == group) channel.Stop();
    });
}

// Full within the half view around the listener, then falling with the square of nearness. A place
// 120 across is 40 beyond the edge: nearness 0.5, audibility 0.25. From 80 beyond, it is 0.
float Mixer::Audibility(Vec2 place) const {
    constexpr Vec2 kHalfView{80, 45};
    constexpr float kFade = 80;
    const float beyond = glm::length(glm::max(glm::abs(place - listener) - kHalfView, 0.f));
    const float nearness = std::max(1 - beyond / kFade, 0.f);
    return nearness * nearness;
}

void Mixer::Advance() {
    if (backend_) backend_->ForEachBusy(std::mem_fn(&Channel::Advance));
}

void Mixer::Render(std::span<float> samples) {
    // Cleared first, so that the caller gets silence if there is no backend.
    std::ranges::fill(samples, 0.f);
    if (backend_) backend_->Render(samples);
}

}  // namespace ember
