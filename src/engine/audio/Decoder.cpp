/*
 * Decodes a sound file from memory through libsndfile. The library reads the bytes by way of
 * callbacks that get this object's address, so the object must stay where it is while the file is
 * open. Read and Rewind need a file that opened; frames() is 0 otherwise.
 */
#include "engine/audio/Decoder.h"

#include <algorithm>
#include <array>

namespace ember {

Decoder::Decoder(std::string bytes) : bytes_(std::move(bytes)) {
    static constexpr auto self = [](void* decoder) -> Decoder& { return *static_cast<Decoder*>(decoder); };
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* decoder) -> sf_count_t { return std::ssize(self(decoder).bytes_); },
        .seek =
            [](sf_count_t offset, int whence, void* decoder) {
                const sf_count_t size = std::ssize(self(decoder).bytes_);
                const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self(decoder).offset_ : size;
                // Kept within the bytes, because copying from beyond the end of a string throws.
                // With 100 bytes, 10 on from 95 gives 100, where a read copies nothing.
                return self(decoder).offset_ = std::clamp<sf_count_t>(origin + offset, 0, size);
            },
        .read =
            [](void* to, sf_count_t count, void* decoder) {
                const sf_count_t copied =
                    self(decoder).bytes_.copy(static_cast<char*>(to), count, self(decoder).offset_);
                self(decoder).offset_ += copied;
                return copied;
            },
        .tell = [](void* decoder) { return self(decoder).offset_; },
    };
    file_ = sf_open_virtual(&memory, SFM_READ, &info_, this);
}

Decoder::~Decoder() {
    if (file_) sf_close(file_);
}

// The library can give 16 bits itself, but lets a sample that overshoots wrap round, which is heard as a click.
std::span<int16_t> Decoder::Read(std::span<int16_t> samples) {
    std::array<float, 1024> reals;
    auto next = samples.begin();
    while (const sf_count_t count =
               sf_read_float(file_, reals.data(), std::min(std::ssize(reals), samples.end() - next))) {
        // 1.2 becomes 32767 and -0.5 becomes -16383. The loop ends when the file does, or when no
        // room is left and the count asked for is 0.
        next = std::transform(reals.begin(), reals.begin() + count, next,
                              [](float real) { return static_cast<int16_t>(std::clamp(real, -1.f, 1.f) * INT16_MAX); });
    }
    return {samples.begin(), next};
}

void Decoder::Rewind() { sf_seek(file_, 0, SEEK_SET); }

}  // namespace ember
