#include "engine/render/Batch.h"

#include <SDL.h>

#include <utility>

namespace ember {

void Batch::Add(SDL_Texture* page, const std::array<Corner, 4>& corners) {
    if (page != page_) Flush();
    page_ = page;
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(corners[corner]);
}

int Batch::Finish() {
    Flush();
    return std::exchange(drawCalls_, 0);
}

void Batch::Flush() {
    if (triangles_.empty()) return;
    const Corner& first = triangles_.front();
    constexpr int kStride = sizeof(Corner);
    SDL_RenderGeometryRaw(&device_, page_, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.texture.x, kStride, static_cast<int>(triangles_.size()), nullptr, 0, 0);
    triangles_.clear();
    ++drawCalls_;
}

}  // namespace ember
