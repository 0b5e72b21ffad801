#pragma once

#include <map>
#include <tuple>

#include "engine/render/Font.h"
#include "engine/render/Occlusion.h"

namespace ember {

class Template;

/// Which cells of 8 by 8 pixels of a drawing aren't clear, and which are opaque, counting what filtering takes in from
/// around them: a bit a cell, row by row from the top. The last cells in a row or column may be cut short.
struct CellMap {
    static constexpr int kSide = 8;

    Pixels count{};
    /// To a row.
    int words = 0;
    std::vector<bits::Word> inked, opaque;
    /// For each row, the first of the rows alike that it lies among: a drawing is often clear or opaque across many.
    std::vector<int> alike;
    /// Whether every cell is inked, and whether every one is opaque.
    bool allInked = false, allOpaque = false;

    const bits::Word* Inked(int row) const { return &inked[static_cast<size_t>(row * words)]; }
    const bits::Word* Opaque(int row) const { return &opaque[static_cast<size_t>(row * words)]; }
};

/// Where something is kept on the graphics card.
struct Region {
    SDL_Texture* page = nullptr;
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 bottomLeft{}, topRight{};
    /// Painting only the cells that aren't clear spares the card much of a backdrop.
    CellMap cells;
    /// Its size in pixels.
    Vec2 size{};
    /// The part about all that isn't clear: a turned drawing is painted as that, since pieces of it would not quite
    /// meet.
    Box inked;

    /// A part of a drawing is given in fractions of it, from (0, 0) at the bottom left to (1, 1).
    Vec2 operator()(Vec2 part) const { return glm::mix(bottomLeft, topRight, part); }
    /// Where a point given by its texture coordinates is, in cells from the top left.
    Vec2 CellAt(Vec2 texture) const {
        const Vec2 part = (texture - bottomLeft) / (topRight - bottomLeft);
        return Vec2{part.x, 1 - part.y} * size / float{CellMap::kSide};
    }
};

/// The drawings and letters of one scene at one pixel density. They share a page, so that a frame needs few draw calls;
/// what comes unannounced and finds no room goes on further pages.
class Atlas {
public:
    struct Letter {
        Region region;
        /// About the pen, in ems.
        Box bounds;
    };

    /// `density` is in pixels to a drawing's unit.
    Atlas(SDL_Renderer& device, float density) : device_(device), density_(density) {}

    /// Rasterises all that `scene` can show, in place of what it held.
    void Fill(const Template& scene);

    const Region& Find(const Picture& picture);
    const Letter& Find(Font& font, char32_t letter, int pixelsPerEm, bool outline);

    /// The name of the scene that it was last filled for.
    std::string_view scene() const { return scene_; }
    float density() const { return density_; }

private:
    /// Hands out room on a page, always as near to its top as it can.
    class Packer {
    public:
        Packer();
        Pixels Take(Pixels size);
        int bottom() const;

    private:
        std::vector<int> depths_;  // How far down each narrow lane of the page is taken.
    };

    /// How many rows of a page hold so many of a drawing's square units.
    int Rows(float room) const;
    Pixels SizeOf(const Picture& picture, float magnification) const;
    void AddPage(int height);
    Region Add(const Bitmap& bitmap, CellMap cells);

    SDL_Renderer& device_;
    float density_;
    std::string_view scene_;
    Pixels pageSize_{};
    std::vector<Owned<SDL_Texture>> pages_;
    Packer packer_;
    // Node-based, so that what `Find` hands out stays where it is while it adds more: a frame's quadrilaterals point
    // at regions found earlier in the same frame.
    std::unordered_map<const Picture*, Region> pictures_;
    std::map<std::tuple<char32_t, int, bool>, Letter> letters_;
};

}  // namespace ember
