/*
 * Wraps SDL's file loading and base path, copying its buffers into strings and releasing them with
 * `SDL_free`.
 */
#include "engine/core/Files.h"

#include <SDL.h>

#include <memory>

namespace ember {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::optional<std::string> ReadFile(const std::string& path) {
    size_t size = 0;
    const SdlText bytes(static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), SDL_free);
    if (!bytes) return std::nullopt;
    // The explicit size keeps zero bytes inside the file.
    return std::string(bytes.get(), size);
}

std::string InstalledAssets() {
    const SdlText base(SDL_GetBasePath(), SDL_free);
    return base ? std::string(base.get()) + "assets/" : "";
}

}  // namespace ember
