#include "engine/render/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <climits>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Parallel.h"
#include "engine/render/Sprite.h"

namespace ember {
namespace {

/// Every graphics card that the game runs on takes textures this large.
constexpr int kLargestPage = 4096;
/// Room on a page is handed out in lanes of this many pixels.
constexpr int kLane = 4;
/// Everything is framed by a copy of its own edge, so that filtering never reaches a neighbour.
constexpr Pixels kFrame{1};
/// Room left for letters, in a drawing's square units.
constexpr float kLetterRoom = 1.1e6f;
/// Enough for a whole scene. One page then serves scene after scene: a new one is slow to make, and the driver holds on
/// to the old one meanwhile.
constexpr float kSceneRoom = 12.8e6f;
constexpr float kOutlineEms = 0.09f;
/// Drawings are rasterised ahead of the one being uploaded only while they come to so many pixels at most: several of
/// the largest at once would add megabytes to the peak memory.
constexpr size_t kMostPixelsAhead = 1 << 20;
/// Rows of pixels that are uploaded at a time.
constexpr int kBand = 64;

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

/// Writes a bitmap and its frame to a page a band at a time, so that a large one isn't held twice.
void Upload(const Bitmap& bitmap, SDL_Texture& page, Pixels corner) {
    const Pixels framed = bitmap.size + 2 * kFrame;
    for (int top = 0; top < framed.y; top += kBand) {
        Bitmap band(Pixels{framed.x, std::min(kBand, framed.y - top)});
        for (int y = 0; y < band.size.y; ++y) {
            const std::span<const Rgba> row = bitmap.row(std::clamp(top + y - kFrame.y, 0, bitmap.size.y - 1));
            band[{0, y}] = row.front();
            *std::ranges::copy(row, &band[{kFrame.x, y}]).out = row.back();
        }
        const SDL_Rect place{corner.x, corner.y + top, band.size.x, band.size.y};
        SDL_UpdateTexture(&page, &place, band.pixels.data(), band.size.x * sizeof(Rgba));
    }
}

/// Which cells of a bitmap aren't clear, and which are opaque.
CellMap MapCells(const Bitmap& bitmap) {
    constexpr int kSide = CellMap::kSide;
    const Pixels size = bitmap.size, count = (size + kSide - 1) / kSide;
    CellMap map{count, bits::WordsFor(count.x)};
    map.inked.resize(static_cast<size_t>(map.words * count.y));
    map.opaque.resize(map.inked.size());
    for (Pixels cell{}; cell.y < count.y; ++cell.y) {
        for (cell.x = 0; cell.x < count.x; ++cell.x) {
            // Filtering takes in a pixel each way, which the frame repeats at the edges.
            const Pixels from = glm::max(cell * kSide - 1, 0), to = glm::min((cell + 1) * kSide + 1, size);
            uint8_t least = UINT8_MAX, most = 0;
            for (int y = from.y; y < to.y; ++y) {
                for (const Rgba pixel : bitmap.row(y).subspan(from.x, to.x - from.x)) {
                    least = std::min(least, pixel.a);
                    most = std::max(most, pixel.a);
                }
            }
            const size_t word = static_cast<size_t>(cell.y * map.words + cell.x / bits::kBits);
            const bits::Word bit = bits::Word{1} << (cell.x % bits::kBits);
            if (most > 0) map.inked[word] |= bit;
            if (least == UINT8_MAX) map.opaque[word] |= bit;
        }
    }
    map.alike.resize(static_cast<size_t>(count.y));
    const auto row = [&](const std::vector<bits::Word>& plane, int y) {
        return std::span(plane).subspan(static_cast<size_t>(y * map.words), static_cast<size_t>(map.words));
    };
    for (int y = 0; y < count.y; ++y) {
        const bool same = y > 0 && std::ranges::equal(row(map.inked, y), row(map.inked, y - 1)) &&
                          std::ranges::equal(row(map.opaque, y), row(map.opaque, y - 1));
        map.alike[static_cast<size_t>(y)] = same ? map.alike[static_cast<size_t>(y - 1)] : y;
    }
    const auto everywhere = [&](const std::vector<bits::Word>& plane) {
        for (int y = 0; y < count.y; ++y) {
            if (bits::NextClear(row(plane, y).data(), 0, count.x) < count.x) return false;
        }
        return true;
    };
    map.allInked = everywhere(map.inked);
    map.allOpaque = everywhere(map.opaque);
    return map;
}

/// The part about the cells that aren't clear, from (0, 0) at the bottom left to (1, 1).
Box Inked(const Region& region) {
    const CellMap& cells = region.cells;
    Pixels least = cells.count, most{};
    for (int row = 0; row < cells.count.y; ++row) {
        const bits::Word* inked = cells.Inked(row);
        int words = cells.words;
        while (words > 0 && inked[words - 1] == 0) --words;
        if (words == 0) continue;
        const int end = words * bits::kBits - std::countl_zero(inked[words - 1]);
        least = glm::min(least, {bits::NextSet(inked, 0, end), row});
        most = glm::max(most, {end, row + 1});
    }
    if (most.x == 0) return {};
    const Vec2 min = glm::min(Vec2(least * CellMap::kSide), region.size) / region.size;
    const Vec2 max = glm::min(Vec2(most * CellMap::kSide), region.size) / region.size;
    return {{min.x, 1 - max.y}, {max.x, 1 - min.y}};
}

}  // namespace

Atlas::Packer::Packer() : depths_(kLargestPage / kLane) {}

Pixels Atlas::Packer::Take(Pixels size) {
    const int lanes = (size.x + kLane - 1) / kLane;
    auto best = depths_.begin();
    int top = INT_MAX;
    for (auto first = depths_.begin(); lanes <= depths_.end() - first; ++first) {
        const int depth = *first < top ? *std::max_element(first, first + lanes) : top;
        if (depth < top) best = first, top = depth;
    }
    std::fill_n(best, lanes, top + size.y);
    return {(best - depths_.begin()) * kLane, top};
}

int Atlas::Packer::bottom() const { return std::ranges::max(depths_); }

void Atlas::Fill(const Template& scene) {
    scene_ = scene.root().name();
    pictures_.clear();
    letters_.clear();
    std::vector<std::pair<const Picture*, Pixels>> wanted;
    for (const auto& [picture, scale] : Magnifications(scene)) wanted.emplace_back(picture, SizeOf(*picture, scale));
    std::ranges::sort(wanted, {}, [](const auto& one) { return std::pair(-one.second.y, one.first->index); });

    Packer trial;
    for (const auto& [picture, size] : wanted) trial.Take(size + 2 * kFrame);
    const int height = std::min(trial.bottom() + Rows(kLetterRoom), kLargestPage);
    if (pages_.size() != 1 || pageSize_.y < height) {
        pages_.clear();
        AddPage(std::max(height, Rows(kSceneRoom)));
    }
    packer_ = {};
    // Rasterising takes most of a scene's loading, and each drawing is rasterised on its own; the page is filled in
    // the same order whatever the threads do.
    MakeInOrder(
        wanted.size(),
        [&](size_t i) {
            Bitmap bitmap = Rasterise(*wanted[i].first, wanted[i].second);
            CellMap cells = MapCells(bitmap);
            return std::pair(std::move(bitmap), std::move(cells));
        },
        [&](size_t i, const std::pair<Bitmap, CellMap>& made) {
            pictures_[wanted[i].first] = Add(made.first, made.second);
        },
        [&](size_t i) { return static_cast<size_t>(wanted[i].second.x * wanted[i].second.y); }, kMostPixelsAhead);
}

const Region& Atlas::Find(const Picture& picture) {
    Region& region = pictures_[&picture];
    if (!region.page) {
        const Bitmap bitmap = Rasterise(picture, SizeOf(picture, 1));
        region = Add(bitmap, MapCells(bitmap));
    }
    return region;
}

const Atlas::Letter& Atlas::Find(Font& font, char32_t letter, int pixelsPerEm, bool outline) {
    Letter& found = letters_[{letter, pixelsPerEm, outline}];
    if (!found.region.page) {
        const Font::Glyph glyph = font.Rasterise(letter, pixelsPerEm, outline ? kOutlineEms : 0);
        found = {Add(glyph.bitmap, MapCells(glyph.bitmap)), glyph.bounds};
    }
    return found;
}

int Atlas::Rows(float room) const { return Round(room * density_ * density_ / kLargestPage); }

Pixels Atlas::SizeOf(const Picture& picture, float magnification) const {
    return glm::min(Pixels(glm::ceil(picture.bounds.size() * density_ * magnification)), kLargestPage - 2 * kFrame);
}

void Atlas::AddPage(int height) {
    pageSize_ = {kLargestPage, std::clamp(height, 1, kLargestPage)};
    packer_ = {};
    SDL_Texture* page =
        SDL_CreateTexture(&device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_.x, pageSize_.y);
    pages_.push_back(Own(page, SDL_DestroyTexture, "can't make a texture"));
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(page, premultiplied) != 0) FailInSdl("the graphics driver can't blend; install OpenGL");
}

Region Atlas::Add(const Bitmap& bitmap, CellMap cells) {
    const Pixels framed = bitmap.size + 2 * kFrame;
    Pixels corner = packer_.Take(framed);
    if (corner.y + framed.y > pageSize_.y) {
        AddPage(std::max(framed.y, Rows(kSceneRoom / 3)));
        corner = packer_.Take(framed);
    }
    Upload(bitmap, *pages_.back(), corner);
    const Vec2 min = Vec2(corner + kFrame) / Vec2(pageSize_);
    const Vec2 max = Vec2(corner + kFrame + bitmap.size) / Vec2(pageSize_);
    Region region{pages_.back().get(), {min.x, max.y}, {max.x, min.y}};
    region.cells = std::move(cells);
    region.size = bitmap.size;
    region.inked = Inked(region);
    return region;
}

}  // namespace ember
