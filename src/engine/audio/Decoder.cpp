#include "engine/audio/Decoder.h"

#include <algorithm>

namespace ember {

Decoder::Decoder(std::string bytes) : bytes_(std::move(bytes)) {
    static constexpr auto self = [](void* decoder) -> Decoder& { return *static_cast<Decoder*>(decoder); };
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* decoder) -> sf_count_t { return std::ssize(self(decoder).bytes_); },
        .seek =
            [](sf_count_t offset, int whence, void* decoder) {
                const sf_count_t size = std::ssize(self(decoder).bytes_);
                const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self(decoder).offset_ : size;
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

std::span<float> Decoder::Read(std::span<float> samples) {
    return samples.first(file_ ? sf_read_float(file_, samples.data(), std::ssize(samples)) : 0);
}

void Decoder::Rewind() { sf_seek(file_, 0, SEEK_SET); }

}  // namespace ember
