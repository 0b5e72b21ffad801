#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Name.h"

namespace ember {

/// A key of the store. Making one, even by splicing in numbers, allocates nothing: `StoreKey("Chest_") + 2 + "_Open"`.
class StoreKey {
public:
    consteval StoreKey(const char* text) : StoreKey(std::string_view(text)) {}
    constexpr explicit StoreKey(std::string_view text) { Append(text); }

    constexpr StoreKey operator+(std::string_view text) const { return StoreKey(*this).Append(text); }
    constexpr StoreKey operator+(int number) const {
        if (number < 0) return *this + "-" + -number;
        const char digit = static_cast<char>('0' + number % 10);
        return (number >= 10 ? *this + number / 10 : *this) + std::string_view(&digit, 1);
    }

    constexpr std::string_view text() const { return {letters_.data(), length_}; }
    constexpr Name name() const { return name_; }

private:
    constexpr StoreKey& Append(std::string_view text) {
        text = text.substr(0, letters_.size() - length_);
        for (const char letter : text) letters_[length_++] = letter;
        name_ = name_ + text;
        return *this;
    }

    Name name_;
    std::array<char, 47> letters_{};
    uint8_t length_ = 0;
};

/// The integers and reals that outlive a scene, kept in one readable file.
class Store {
public:
    /// Loads what was last saved in `folder`. Without a folder it lives in memory.
    explicit Store(const std::string& folder);

    bool Has(const StoreKey& key) const { return Find(key) != nullptr; }
    /// An absent key reads 0, and so does a real that is read as an integer.
    int Integer(const StoreKey& key) const;
    float Real(const StoreKey& key) const;
    void SetInteger(const StoreKey& key, int value) { Set(key, value); }
    void SetReal(const StoreKey& key, float value) { Set(key, value); }
    void Delete(const StoreKey& key);
    void DeleteAll();

    /// Writes the file if anything changed. A failure is reported on stderr and leaves the old file whole.
    bool Save();
    /// Whether anything has changed since the last save.
    bool unsaved() const { return unsaved_; }

private:
    using Value = std::variant<int, float>;
    struct Entry {
        StoreKey key;
        Value value;
    };

    static uint64_t HashOf(const Entry& entry) { return entry.key.name().hash(); }
    const Value* Find(const StoreKey& key) const;
    void Set(const StoreKey& key, Value value);
    bool Load(const std::string& path);
    std::string Text() const;

    std::string path_;
    std::vector<Entry> entries_;  // In order of their hashes.
    bool unsaved_ = false;
};

}  // namespace ember
