#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

/// A word reduced to its hash, so that comparing two costs one instruction. Literals are hashed by the compiler.
class Name {
public:
    constexpr Name() = default;
    consteval Name(const char* text) : Name(std::string_view(text)) {}
    constexpr explicit Name(std::string_view text) : Name(Name() + text) {}

    /// The name of this word with `text` appended.
    constexpr Name operator+(std::string_view text) const {
        Name longer = *this;
        for (const char letter : text) longer.hash_ = (longer.hash_ ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
        return longer;
    }
    /// The name of this word with a number appended in decimal: `Name("Attack_") + 2` is "Attack_2".
    constexpr Name operator+(int number) const {
        const char digit = static_cast<char>('0' + number % 10);
        return (number >= 10 ? *this + number / 10 : *this) + std::string_view(&digit, 1);
    }

    constexpr bool operator==(const Name&) const = default;
    constexpr bool empty() const { return *this == Name(); }
    constexpr uint64_t hash() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325;  // 64-bit FNV-1a
};

}  // namespace ember
