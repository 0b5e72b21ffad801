/*
 * Plays recordings through OpenAL sources. A short sound becomes one buffer that the source plays
 * by itself; a long one keeps its decoder and passes through a ring of small buffers, which Load
 * fills and Advance refills as they are spent. Load leaves the source silent until Apply starts
 * it, and Stop frees the channel by clearing recording.
 */
#include "engine/audio/Channel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fmt/core.h>

#include <vector>

#include "engine/core/Files.h"

namespace ember {
namespace {

constexpr int kLongestDecodedSeconds = 8;
/// Small, so that each tick decodes about what it plays, rather than a long piece every few ticks. All of a channel's
/// buffers together outlast a stall of 0.7 s.
constexpr size_t kStreamBufferSamples = 1024;

// OpenAL copies the samples, so they may lie on the caller's stack.
void Upload(ALuint buffer, std::span<const int16_t> samples, const Decoder& from) {
    const ALenum format = from.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), from.rate());
}

}  // namespace

Decoding::Decoding(const std::string& path) : decoder(std::make_unique<Decoder>(ReadFile(path).value_or(""))) {
    if (decoder->frames() <= 0 || decoder->channels() > 2) {
        fmt::print(stderr, "Could not decode {}; it stays silent.\n", path);
        decoder.reset();
        return;
    }
    // A second of a stream is decoded too, and dropped, so that the decoder's working memory has grown before play.
    whole = decoder->frames() <= kLongestDecodedSeconds * decoder->rate();
    samples.resize((whole ? decoder->frames() : decoder->rate()) * decoder->channels());
    // Cut to what was really read, which may be less than the frame count promised.
    samples.resize(decoder->Read(samples).size());
}

// Sets buffer_ or stream_, or neither if decoding failed. A stream's decoded second isn't used;
// Load rewinds past it.
Recording::Recording(Decoding decoding) {
    if (!decoding.decoder) return;
    if (decoding.whole) {
        alGenBuffers(1, &buffer_);
        Upload(buffer_, decoding.samples, *decoding.decoder);
    } else {
        stream_ = std::move(decoding.decoder);
    }
}

Recording::~Recording() { alDeleteBuffers(1, &buffer_); }

Channel::Channel() {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Channel::~Channel() {
    // The source goes first, because OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
    alDeleteFilters(1, &filter_);
}

void Channel::Load(const Recording& next, const Mixer::Playing& how) {
    Stop();
    recording = &next;
    playing = how;
    age = 0;
    // A stream loops by rewinding in Queue instead: a looping source wouldn't report its buffers
    // as processed.
    alSourcei(source_, AL_LOOPING, playing.loop && next.buffer_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(next.buffer_));
    stream_ = next.stream_.get();
    if (!stream_) return;
    stream_->Rewind();
    for (const ALuint buffer : streamBuffers_) Queue(buffer);
}

void Channel::Apply(const GroupSettings& group) {
    alSourcef(source_, AL_GAIN, std::max(playing.volume, 0.f) * group.gain);
    alFilterf(filter_, AL_LOWPASS_GAINHF, group.treble);
    // Attached anew each time, because the source copies the filter's values at this moment.
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
    if (group.pitch <= 0) return alSourcePause(source_);  // A source creeps on at pitch 0.
    alSourcef(source_, AL_PITCH, playing.pitch * group.pitch);
    const int state = Query(AL_SOURCE_STATE);
    // Playing a source that already plays would restart it, and a stopped one is left to Advance.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void Channel::Advance() {
    ++age;
    // Read before the refill: if the source had stopped by then, all its buffers count as
    // processed, so whatever is queued afterwards is new and can be played on.
    const bool stopped = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int spent = stream_ ? Query(AL_BUFFERS_PROCESSED) : 0; spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    if (!stopped) return;
    const bool starved = stream_ && Query(AL_BUFFERS_QUEUED) > 0;
    starved ? alSourcePlay(source_) : Stop();
}

void Channel::Stop() {
    alSourceRewind(source_);
    // Detaching the buffer also empties the queue, which OpenAL allows once the source isn't
    // playing.
    alSourcei(source_, AL_BUFFER, 0);
    stream_ = nullptr;
    recording = nullptr;
}

int Channel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void Channel::Queue(unsigned buffer) {
    std::array<int16_t, kStreamBufferSamples> room;
    std::span<int16_t> samples = stream_->Read(room);
    if (samples.empty() && playing.loop) {
        stream_->Rewind();
        samples = stream_->Read(room);
    }
    // At the end of a stream the buffer stays out of the queue, so the queue runs dry and Advance
    // frees the channel.
    if (samples.empty()) return;
    Upload(buffer, samples, *stream_);
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace ember
