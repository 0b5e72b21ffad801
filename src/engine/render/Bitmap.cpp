/*
 * Turns SDL surfaces and SVG drawings into bitmaps of premultiplied RGBA: a drawing becomes a
 * surface of the size asked for, which the converting constructor then copies.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/content/Content.h"

namespace ember {

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(Pixels{surface.w, surface.h}) {
    SDL_ConvertPixels(size.x, size.y, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), size.x * sizeof(Rgba));
    for (Rgba& pixel : pixels) {
        if (pixel.a < 255) {
            // Adding 127 rounds to the nearest: a channel of 200 at an opacity of 128 becomes
            // 25727 / 255, or 100.
            pixel = pixel.a == 0 ? Rgba(0) : Rgba((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
        }
    }
}

Bitmap Rasterise(const Picture& picture, Pixels size) {
    // The rasteriser can only scale both axes alike, but it heeds the last size that the root element states.
    std::string svg = picture.svg;
    // Goes in just before the root tag closes, after its own attributes; without a tag it lands at
    // the end.
    svg.insert(std::min(svg.find('>', svg.find("<svg")), svg.size()),
               fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));
    const auto file = Own<SDL_RWops>(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), [](SDL_RWops* open) { SDL_RWclose(open); },
        "can't read a drawing");
    return Bitmap(*Own(IMG_LoadSVG_RW(file.get()), SDL_FreeSurface, "can't rasterise a drawing"));
}

}  // namespace ember
