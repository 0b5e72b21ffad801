#pragma once

#include <map>
#include <tuple>

#include "engine/render/Font.h"

namespace ember {

class Template;

/// Where something is kept on the graphics card.
struct Region {
    SDL_Texture* page = nullptr;
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 bottomLeft{}, topRight{};
    /// The parts of it that aren't clear. Painting only these spares the card much of a backdrop.
    std::vector<Box> inked;

    /// `part` runs from (0, 0) at the bottom left to (1, 1).
    Vec2 operator()(Vec2 part) const { return glm::mix(bottomLeft, topRight, part); }
};

/// The drawings and letters of one scene at one pixel density. They share a page that is cut to fit them, so that a
/// frame needs few draw calls; what comes unannounced and finds no room goes on further pages.
class Atlas {
public:
    struct Letter {
        Region region;
        /// About the pen, in ems.
        Box bounds;
    };

    /// Rasterises all that `scene` can show. `density` is in pixels to a drawing's unit.
    Atlas(SDL_Renderer& device, const Template& scene, float density);

    const Region& Find(const Picture& picture);
    const Letter& Find(Font& font, char32_t letter, int pixelsPerEm, bool outline);

    const Template& scene() const { return scene_; }
    float density() const { return density_; }

private:
    /// Hands out room in rows, each as tall as the tallest thing in it.
    struct Shelves {
        Pixels Take(Pixels size);

        int width = 0;
        Pixels next{};
        int bottom = 0;
    };

    Pixels SizeOf(const Picture& picture, float magnification) const;
    void AddPage(int height);
    Region Add(const Bitmap& bitmap);

    SDL_Renderer& device_;
    const Template& scene_;
    float density_;
    Pixels pageSize_{};
    std::vector<Owned<SDL_Texture>> pages_;
    Shelves shelves_;
    std::unordered_map<const Picture*, Region> pictures_;
    std::map<std::tuple<char32_t, int, bool>, Letter> letters_;
};

}  // namespace ember
