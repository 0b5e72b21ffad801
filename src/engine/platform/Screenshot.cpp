/*
 * Renders one frame in an offscreen window of its own and saves it as PNG.
 */
#include "engine/platform/Screenshot.h"

#include <SDL_image.h>

#include "engine/platform/Window.h"

namespace ember {

FrameCost Screenshot(const Game& game, const std::string& path) {
    Window window(game, Window::Kind::Offscreen);
    const FrameCost cost = window.Draw();
    Bitmap frame = window.Read();
    // The surface borrows the bitmap's pixels without copying them, so `frame` has to outlive it.
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.size.x, frame.size.y, 32,
                                           frame.size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) FailInSdl("can't write " + path);
    return cost;
}

}  // namespace ember
