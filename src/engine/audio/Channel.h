#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"

namespace ember {

/// A sound file read as far as its recording needs: whole if it is short, a second of it if it is long. Unlike a
/// recording, it can be made on any thread.
struct Decoding {
    explicit Decoding(const std::string& path);

    /// Null if the file can't be decoded.
    std::unique_ptr<Decoder> decoder;
    std::vector<int16_t> samples;
    bool whole = false;
};

/// A sound made ready to play: a short one is decoded whole, a long one is streamed, to one channel at a time.
/// Like `Channel`, it needs its mixer's context to be current.
class Recording {
public:
    explicit Recording(Decoding decoding);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording();

    bool streamed() const { return stream_ != nullptr; }

private:
    friend class Channel;

    unsigned buffer_ = 0;
    std::unique_ptr<Decoder> stream_;
};

/// What the mixer's parameters make of one group.
struct GroupSettings {
    float gain = 1;
    /// At 0 the group is paused.
    float pitch = 1;
    /// The gain of the high frequencies.
    float treble = 1;
};

/// Plays one recording at a time.
class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// Makes it ready to play; `Apply` sets it going.
    void Load(const Recording& next, const Mixer::Playing& how);
    /// Makes `playing` and its group's settings heard.
    void Apply(const GroupSettings& group);
    /// Feeds a stream, and frees the channel once its sound has ended.
    void Advance();
    void Stop();

    /// Null while the channel is free.
    const Recording* recording = nullptr;
    Mixer::Playing playing;
    Mixer::Voice voice = 0;
    /// Ticks since it was loaded.
    int age = 0;

private:
    int Query(int property) const;
    void Queue(unsigned buffer);

    unsigned source_ = 0;
    unsigned filter_ = 0;
    std::array<unsigned, 64> streamBuffers_{};
    Decoder* stream_ = nullptr;
};

}  // namespace ember
