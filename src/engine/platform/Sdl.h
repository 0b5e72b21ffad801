#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace ember {

/// Owns something of SDL's, with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Throws `problem` together with SDL's own account of it.
[[noreturn]] void FailInSdl(std::string_view problem);

/// Takes over what SDL has just made; null is a failure.
template <class T>
Owned<T> Own(T* made, void (*free)(T*), std::string_view problem) {
    if (!made) FailInSdl(problem);
    return {made, free};
}

}  // namespace ember
