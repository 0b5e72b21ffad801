#include "engine/render/Atlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace ember {
namespace {

/// Every graphics card that the game runs on takes textures this large.
constexpr int kLargestPage = 4096;
/// Everything is framed by a copy of its own edge, so that filtering never reaches a neighbour.
constexpr Pixels kFrame{1};
/// Room left for letters, in a drawing's square units.
constexpr float kLetterRoom = 1.6e6f;
constexpr float kOutlineEms = 0.09f;
/// The width in pixels of the columns in which a drawing's clear top and bottom are cut away.
constexpr int kColumn = 48;

/// A small drawing that is shown enlarged gets more pixels, up to these limits.
constexpr float kMostMagnification = 3;
constexpr float kMostMagnifiedSide = 400;

/// The pictures that a scene can show, each with the largest scale that it is authored at.
std::unordered_map<const Picture*, float> Magnifications(const Template& scene) {
    std::unordered_map<const Picture*, float> all;
    for (const Template* source : scene.Reachable()) {
        for (const Picture* picture : source->pictures()) all.try_emplace(picture, 1.f);
        source->root().ForEach([&](const Object& object) {
            const Sprite* sprite = object.Get<Sprite>();
            if (!sprite || !sprite->image) return;
            const Vec2 size = sprite->image->bounds.size();
            const float limit = std::min(kMostMagnification, kMostMagnifiedSide / std::sqrt(size.x * size.y));
            all[sprite->image] = std::max(all[sprite->image], std::min(glm::length(object.pose().axes[1]), limit));
        });
    }
    return all;
}

Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed(bitmap.size + 2 * kFrame);
    for (Pixels at{}; at.y < framed.size.y; ++at.y) {
        for (at.x = 0; at.x < framed.size.x; ++at.x) framed[at] = bitmap[glm::clamp(at - kFrame, {}, bitmap.size - 1)];
    }
    return framed;
}

/// A box for each column that isn't clear, in parts of the bitmap and with y up. Neighbours of one height are joined.
std::vector<Box> InkedParts(const Bitmap& bitmap) {
    std::vector<Box> parts;
    const Vec2 size = bitmap.size;
    for (int left = 0; left < bitmap.size.x; left += kColumn) {
        const int right = std::min(left + kColumn, bitmap.size.x);
        // Filtering spreads ink by up to a pixel each way.
        const auto clear = [&](int y) {
            for (int x = std::max(left - 1, 0); x < std::min(right + 1, bitmap.size.x); ++x) {
                if (bitmap[{x, y}].a > 0) return false;
            }
            return true;
        };
        int top = 0, bottom = bitmap.size.y;
        while (top < bottom && clear(top)) ++top;
        while (top < bottom && clear(bottom - 1)) --bottom;
        if (top == bottom) continue;
        const Box part{Vec2(left, std::max(bitmap.size.y - bottom - 1, 0)) / size,
                       Vec2(right, std::min(bitmap.size.y - top + 1, bitmap.size.y)) / size};
        if (!parts.empty() && parts.back().min.y == part.min.y && parts.back().max == Vec2{part.min.x, part.max.y}) {
            parts.back().max = part.max;
        } else {
            parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace

Pixels Atlas::Shelves::Take(Pixels size) {
    if (next.x + size.x > width) next = {0, bottom};
    bottom = std::max(bottom, next.y + size.y);
    return std::exchange(next, {next.x + size.x, next.y});
}

Atlas::Atlas(SDL_Renderer& device, const Template& scene, float density)
    : device_(device), scene_(scene), density_(density) {
    std::vector<std::pair<const Picture*, Pixels>> wanted;
    for (const auto& [picture, scale] : Magnifications(scene)) wanted.emplace_back(picture, SizeOf(*picture, scale));
    std::ranges::sort(wanted, {}, [](const auto& one) { return std::pair(-one.second.y, one.first->index); });

    Shelves trial{kLargestPage};
    for (const auto& [picture, size] : wanted) trial.Take(size + 2 * kFrame);
    AddPage(trial.bottom + Round(kLetterRoom * density * density / kLargestPage));
    for (const auto& [picture, size] : wanted) pictures_[picture] = Add(Rasterise(*picture, size));
}

const Region& Atlas::Find(const Picture& picture) {
    Region& region = pictures_[&picture];
    if (!region.page) region = Add(Rasterise(picture, SizeOf(picture, 1)));
    return region;
}

const Atlas::Letter& Atlas::Find(Font& font, char32_t letter, int pixelsPerEm, bool outline) {
    Letter& found = letters_[{letter, pixelsPerEm, outline}];
    if (!found.region.page) {
        const Font::Glyph glyph = font.Rasterise(letter, pixelsPerEm, outline ? kOutlineEms : 0);
        found = {Add(glyph.bitmap), glyph.bounds};
    }
    return found;
}

Pixels Atlas::SizeOf(const Picture& picture, float magnification) const {
    return glm::min(Pixels(glm::ceil(picture.bounds.size() * density_ * magnification)), kLargestPage - 2 * kFrame);
}

void Atlas::AddPage(int height) {
    pageSize_ = {kLargestPage, std::clamp(height, 1, kLargestPage)};
    shelves_ = {kLargestPage};
    SDL_Texture* page =
        SDL_CreateTexture(&device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_.x, pageSize_.y);
    pages_.push_back(Own(page, SDL_DestroyTexture, "can't make a texture"));
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(page, premultiplied) != 0) FailInSdl("the graphics driver can't blend; install OpenGL");
}

Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = Framed(bitmap);
    Pixels corner = shelves_.Take(framed.size);
    if (shelves_.bottom > pageSize_.y) {
        AddPage(std::max(framed.size.y, pageSize_.y / 2));
        corner = shelves_.Take(framed.size);
    }
    const SDL_Rect place{corner.x, corner.y, framed.size.x, framed.size.y};
    SDL_UpdateTexture(pages_.back().get(), &place, framed.pixels.data(), framed.size.x * sizeof(Rgba));
    const Vec2 min = Vec2(corner + kFrame) / Vec2(pageSize_);
    const Vec2 max = Vec2(corner + kFrame + bitmap.size) / Vec2(pageSize_);
    return {pages_.back().get(), {min.x, max.y}, {max.x, min.y}, InkedParts(bitmap)};
}

}  // namespace ember
