/*
 * Turns SDL's latest error into an exception; call it before SDL overwrites that.
 */
#include "engine/platform/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace ember {

void FailInSdl(std::string_view problem) { throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError())); }

}  // namespace ember
