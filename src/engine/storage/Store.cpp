/*
 * Keeps numbers in a vector sorted by key hash, and stores them as a text file framed by a fixed
 * first and last line. The constructor loads that file or, failing that, the previous one. `Set`
 * and `Delete` change only memory and flag it as unsaved; `Save` writes a draft and renames it
 * into place. `Text` and `Load` must agree on how a real is told from an integer.
 */
#include "engine/storage/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/content/Reader.h"
#include "engine/core/Files.h"

namespace ember {
namespace {

constexpr std::string_view kFirstLine = "---\n";
/// A file that doesn't end in this line was cut short.
constexpr std::string_view kLastLine = "...\n";
/// For every key of a finished game.
constexpr size_t kRoom = 512;

bool Sync(int file) { return fsync(file) == 0; }

bool WriteAndSync(const std::string& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // `write` may take only part of the text, so the rest is offered again. An error or a zero
    // ends the loop with text left over, which counts as failure.
    for (ssize_t written; !text.empty() && (written = write(file, text.data(), text.size())) > 0;) {
        text.remove_prefix(written);
    }
    const bool whole = text.empty() && Sync(file);
    return close(file) == 0 && whole;
}

/// Makes a rename in the folder outlast a loss of power.
void SyncFolderOf(const std::filesystem::path& path) {
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    Sync(folder);
    close(folder);
}

/// Moves a damaged file to a name that no earlier one has, and returns that name.
std::string SetAside(const std::string& path) {
    std::string aside;
    for (int n = 1; aside.empty() || access(aside.c_str(), F_OK) == 0; ++n) {
        aside = fmt::format("{}.damaged-{}", path, n);
    }
    std::rename(path.c_str(), aside.c_str());
    return aside;
}

}  // namespace

Store::Store(const std::string& folder) {
    entries_.reserve(kRoom);
    if (folder.empty()) return;
    path_ = std::filesystem::path(folder) / "save.yaml";
    if (Load(path_)) return;
    const bool damaged = access(path_.c_str(), F_OK) == 0;
    // Recovered values count as unsaved, so that the next `Save` writes a main file again.
    const bool recovered = unsaved_ = Load(path_ + ".previous");
    if (!damaged) return;
    // Left in place, the damaged file would become the previous one at the next `Save` and
    // overwrite the good copy.
    fmt::print(stderr, "The save file is damaged and was set aside as {}; {}.\n", SetAside(path_),
               recovered ? "using the last good one" : "starting afresh");
}

bool Store::Load(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text || !text->starts_with(kFirstLine) || !text->ends_with(kLastLine)) return false;
    try {
        const Node file = Node::Parse(*text, path);
        for (const Node& entry : file.AsMap()) {
            // "3" is an integer, while "3.0" and "1e+20" are reals.
            const bool real = entry.AsText().find_first_of(".e") != std::string::npos;
            Set(StoreKey(entry.key), real ? Value(ToReal(entry)) : Value(ToInteger(entry)));
        }
    } catch (const ContentError&) {
        // Entries read before the error go too, so that the fallback starts from nothing.
        entries_.clear();
        return unsaved_ = false;
    }
    unsaved_ = false;
    return true;
}

const Store::Value* Store::Find(const StoreKey& key) const {
    const auto found = std::ranges::equal_range(entries_, key.name().hash(), {}, HashOf);
    return found.empty() ? nullptr : &found.front().value;
}

int Store::Integer(const StoreKey& key) const {
    // `get_if` gives null both for a null pointer and for a real, so either reads as 0.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : 0;
}

float Store::Real(const StoreKey& key) const {
    const Value* value = Find(key);
    return value ? std::visit([](auto number) { return static_cast<float>(number); }, *value) : 0;
}

void Store::Set(const StoreKey& key, Value value) {
    if (const float* real = std::get_if<float>(&value); real && !std::isfinite(*real)) return;
    if (const Value* old = Find(key); old && *old == value) return;
    // Removing the old entry first keeps one per key, and inserting at the lower bound keeps the
    // hash order that `Find` searches by.
    Delete(key);
    entries_.insert(std::ranges::lower_bound(entries_, key.name().hash(), {}, HashOf), {key, value});
    unsaved_ = true;
}

void Store::Delete(const StoreKey& key) {
    unsaved_ |= std::erase_if(entries_, [&](const Entry& entry) { return entry.key.name() == key.name(); }) > 0;
}

void Store::DeleteAll() {
    unsaved_ |= !entries_.empty();
    entries_.clear();
}

std::string Store::Text() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        std::string value = std::visit([](auto number) { return fmt::format("{}", number); }, entry.value);
        // A real that prints as "3" is written as "3.0", or `Load` would bring it back as an
        // integer.
        if (std::holds_alternative<float>(entry.value) && value.find_first_of(".e") == value.npos) value += ".0";
        lines.push_back(fmt::format("{}: {}\n", entry.key.text(), value));
    }
    std::ranges::sort(lines);
    std::string text(kFirstLine);
    for (const std::string& line : lines) text += line;
    return text += kLastLine;
}

bool Store::Save() {
    if (unsaved_ && !path_.empty()) {
        // Killed between the two renames, the next start finds no file and falls back on the previous one.
        const std::string draft = path_ + ".new";
        // The draft is synced in full before the current file gives up its name. ENOENT means
        // there was no current file, as on a first save, and isn't a failure.
        const bool saved = WriteAndSync(draft, Text()) &&
                           (std::rename(path_.c_str(), (path_ + ".previous").c_str()) == 0 || errno == ENOENT) &&
                           std::rename(draft.c_str(), path_.c_str()) == 0;
        if (!saved) {
            fmt::print(stderr, "Could not save to {}: {}.\n", path_, std::strerror(errno));
            return false;
        }
        SyncFolderOf(path_);
    }
    unsaved_ = false;
    return true;
}

}  // namespace ember
