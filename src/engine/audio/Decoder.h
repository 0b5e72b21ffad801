#pragma once

#include <sndfile.h>

#include <cstdint>
#include <span>
#include <string>

namespace ember {

/// Reads the samples of a sound file that is held in memory. A file that it can't read has no frames.
class Decoder {
public:
    explicit Decoder(std::string bytes);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }
    int64_t frames() const { return file_ ? info_.frames : 0; }

    /// Fills `samples`, interleaved, and returns the part filled: less than all of it only at the end.
    std::span<int16_t> Read(std::span<int16_t> samples);
    void Rewind();

private:
    std::string bytes_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace ember
