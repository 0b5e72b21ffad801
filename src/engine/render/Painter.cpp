/*
 * Works out where the corners of skies, sprites, images, labels and particles fall in pixels,
 * which part of the atlas they take and in what colour, and hands them to the batch four at a
 * time. Sprites, and images that aren't a partial pie, are cut into pieces by one `Strip` along
 * each axis. Those pieces, like letters, pictures and particles, end in `PaintPart`, which trims
 * them; skies and pies go to the batch directly. The static bounds must keep up with the sizes
 * used in painting, or a thing could reach beyond its box.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace ember {
namespace {

constexpr Color kOutline{0x17 / 255.f, 0x0f / 255.f, 0x2b / 255.f};
constexpr Range kLetterPixels{10, 200};
/// Letters are rasterised at this many sizes to the octave, so that a label that grows makes few.
constexpr float kLetterSizesPerOctave = 3;
/// The share of its life over which a particle of weather or of a torch fades in.
constexpr float kFadeIn = 0.1f;

Color Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

// The colour is multiplied by its alpha here, and additive ink has an alpha of 0, so both kinds
// can share one way of blending. The half added at the end makes the cut to whole bytes round to
// the nearest.
Rgba Ink(Color color, bool additive = false) {
    const glm::vec4 ink{Vec3{color.r, color.g, color.b} * color.a, additive ? 0 : color.a};
    return glm::clamp(ink, 0.f, 1.f) * 255.f + 0.5f;
}

Box Scaled(const Box& box, Vec2 factor, Vec2 shift = {}) {
    return {box.min * factor + shift, box.max * factor + shift};
}

/// How a drawing is laid along one axis of a sprite. Distances are from the edge at which the tiles start.
struct Strip {
    /// Calls `visit(distances, part of the drawing)` for every piece, cut down to what lies within `window`.
    void ForEachPiece(Range window, auto&& visit) const {
        // Cutting a piece cuts its part of the drawing in proportion: a piece from 10 to 30 cut at
        // 20 shows the first half of its part. An empty piece is skipped before `partAt` could
        // divide by its zero length.
        const auto piece = [&](float from, float to, Range part) {
            const Range cut{std::max(from, window.min), std::min({to, window.max, length})};
            const auto partAt = [&](float at) { return std::lerp(part.min, part.max, (at - from) / (to - from)); };
            if (cut.min < cut.max) visit(cut, Range{partAt(cut.min), partAt(cut.max)});
        };
        // Without usable borders there are no caps and the whole drawing is the middle. In a strip
        // shorter than two borders, each cap shrinks to half the length and no middle is left.
        const float capPart = fit == Fit::Stretch || 2 * border >= natural ? 0 : border / natural;
        const float cap = std::min(capPart * natural, length / 2);
        const float middle = length - 2 * cap;
        float tile = fit == Fit::Tile ? natural * (1 - 2 * capPart) : middle;
        if (middle > 0) {
            // For a natural length of 50, borders of 10 and a strip of 100, the middle is 80 and a
            // tile 30; 80 / 30 rounds to 3, so three tiles of 26.7 fill it. Without caps tiles
            // keep their size, and `piece` cuts the last one at the strip's end.
            if (cap > 0) tile = middle / std::max(std::round(middle / tile), 1.f);  // Only a whole tile meets the cap.
            const int count = static_cast<int>(std::ceil((std::min(window.max, length - cap) - cap) / tile - 1e-3f));
            const auto edge = [&](int index) { return cap + static_cast<float>(index) * tile; };
            // Starts at the tile in which the window begins, so that a long strip costs only the
            // tiles in view.
            for (int i = static_cast<int>(std::clamp(window.min - cap, 0.f, middle) / tile); i < count; ++i) {
                piece(edge(i), edge(i + 1), {capPart, 1 - capPart});
            }
        }
        piece(0, cap, {0, capPart});
        piece(length - cap, length, {1 - capPart, 1});
    }

    Fit fit;
    float length;
    /// The drawing's own length, and that of each of its ends.
    float natural, border;
};

}  // namespace

Box Painter::Bounds(const Sprite& sprite, float unit) {
    if (!sprite.image) return {};
    const Box& own = sprite.image->bounds;
    // Each axis chooses for itself: a positive `size` sets the length there, and otherwise the
    // drawing keeps its own, scaled by `unit`.
    return Scaled(own, glm::mix(Vec2(unit), sprite.size / own.size(), glm::greaterThan(sprite.size, Vec2(0))));
}

Box Painter::Bounds(const Label& label) {
    // Without a font the text can't be laid out here, so the box is generous: ten characters at a
    // font size of 20 add 600 to both its width and its height.
    return Box::Around({}, label.size + 3 * label.fontSize * static_cast<float>(label.text.size()));
}

Box Painter::Bounds(const Particles& particles) {
    if (particles.flying().empty()) return {};
    const Box& drawing = particles.image->bounds;
    // The distance to the drawing's farthest corner holds at whatever angle a particle has turned
    // to. Its size runs from 1 to `endSize` times its own, so the larger of the two covers its
    // whole life.
    const float reach =
        glm::length(glm::max(-drawing.min, drawing.max)) * kDrawingUnit * std::max(particles.endSize, 1.f);
    Box all = Box::Around(particles.flying().front().position, {});
    for (const Particles::Particle& one : particles.flying()) {
        all = {glm::min(all.min, one.position - reach * one.size), glm::max(all.max, one.position + reach * one.size)};
    }
    return all;
}

void Painter::Paint(const Sky& sky) {
    const int stops = static_cast<int>(sky.colors.size());
    // Three colours make two bands, each half the screen high. A single colour makes one band with
    // the same colour at both edges, and none makes no band, so that `level` never divides by
    // zero.
    const int bands = stops > 1 ? stops - 1 : stops;
    const auto level = [&](int stop) { return screen_.max.y * static_cast<float>(stop) / static_cast<float>(bands); };
    for (int i = 0; i < bands; ++i) {
        const auto corner = [&](float x, int stop) {
            return Batch::Corner{{x, level(stop)}, {}, Ink(sky.colors[std::min(stop, stops - 1)])};
        };
        const std::array band{corner(0, i + 1), corner(screen_.max.x, i + 1), corner(screen_.max.x, i), corner(0, i)};
        batch_.Add(nullptr, band,
                   {.upright = true, .opaque = band[0].color.a == UINT8_MAX && band[3].color.a == UINT8_MAX});
    }
}

void Painter::Paint(const Image& image, const Brush& brush) {
    const float shown = std::clamp(image.fillAmount, 0.f, 1.f);
    // A full radial image needs no pie and is painted as a grid like the others.
    if (image.fill == Fill::Radial && shown < 1) return PaintPie(image, brush);
    PaintGrid(image, 1, shown, brush);
}

void Painter::PaintGrid(const Sprite& sprite, float unit, float shown, const Brush& brush) {
    if (!sprite.image) return;
    const Region& region = atlas_.Find(*sprite.image);
    const Box box = Bounds(sprite, unit);
    const Vec2 natural = sprite.image->bounds.size() * unit;
    // A sliced bar keeps both of its ends as it empties.
    const Strip across{sprite.fit, box.size().x * (sprite.fit == Fit::Slice ? shown : 1), natural.x,
                       sprite.border.x * unit};
    const Strip down{sprite.fit, box.size().y, natural.y, sprite.border.y * unit};

    const Affine place = brush.place * Affine{{1, 0}, {0, -1}, {box.min.x, box.max.y}};  // From the top left, y down.
    // The screen in the sprite's own space, which gives the strips their windows.
    const Box visible = place.Inverse()(screen_);
    const auto ink = [&](float depth) {
        const float faded = sprite.fadeDepth > 0 ? std::min(depth / sprite.fadeDepth, 1.f) : 0;
        return Ink(brush.color * Mix({}, sprite.fadeColor, faded), brush.additive);
    };
    const auto paintRow = [&](Range y, Range v) {
        across.ForEachPiece({visible.min.x, std::min(visible.max.x, box.size().x * shown)}, [&](Range x, Range u) {
            // Strips run down from the top but the drawing's parts run up, hence `1 - v`. The box
            // is given with its larger y first, since the part's lower edge belongs there.
            PaintPart(region, {{u.min, 1 - v.max}, {u.max, 1 - v.min}}, {{x.min, y.max}, {x.max, y.min}}, place,
                      ink(y.max), ink(y.min));
        });
    };
    // A piece's colour can only run evenly from edge to edge, so rows are split where the fade
    // ends: with a `fadeDepth` of 3, a tile from 2 to 6 is painted as 2 to 3 and 3 to 6. Without a
    // fade this first pass is empty.
    down.ForEachPiece({visible.min.y, std::min(visible.max.y, sprite.fadeDepth)}, paintRow);
    down.ForEachPiece({std::max(visible.min.y, sprite.fadeDepth), visible.max.y}, paintRow);
}

// Clockwise from the top, an eighth at a time: within one, the rim is a straight piece of the drawing's edge.
void Painter::PaintPie(const Image& image, const Brush& brush) {
    if (!image.image) return;
    const Region& region = atlas_.Find(*image.image);
    const Box box = Bounds(image);
    const auto corner = [&](Vec2 part) {
        return Batch::Corner{brush.place(glm::mix(box.min, box.max, part)), region(part),
                             Ink(brush.color, brush.additive)};
    };
    const auto rim = [&](float turns) {
        const Vec2 ray{std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>())};
        // Dividing by the larger coordinate pushes the ray out to the edge of the square: an
        // eighth of a turn gives the corner (1, 1), a quarter the middle of the right side.
        return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr float kEighth = 0.125f;
    const Batch::Corner center = corner(Vec2(0.5f));
    for (float turns = 0; turns < image.fillAmount; turns += kEighth) {
        // The centre is given twice to make a triangle of four corners. A fill of 0.3 takes three,
        // ending at 0.125, 0.25 and 0.3.
        batch_.Add(&region, {center, rim(turns), rim(std::min(turns + kEighth, image.fillAmount)), center}, {});
    }
}

void Painter::Paint(const Label& label, const Brush& brush) {
    const float onScreen =
        std::clamp(label.fontSize * glm::length(brush.place.y), kLetterPixels.min, kLetterPixels.max);
    // Rounds up to the next step, so that within the limits letters are shrunk rather than
    // enlarged: 33 and 40 pixels both use letters of 40.
    const int pixelsPerEm =
        Round(std::exp2(std::ceil(std::log2(onScreen) * kLetterSizesPerOctave) / kLetterSizesPerOctave));
    const TextLayout& layout = font_.LayOut(label);
    for (const bool outline : {true, false}) {  // No outline may cover the letter before it.
        const Brush pen{brush.place, outline ? brush.color * kOutline : brush.color, brush.additive};
        for (const TextLayout::Mark& mark : layout.marks) {
            if (!mark.picture) {
                const Atlas::Letter& letter = atlas_.Find(font_, mark.letter, pixelsPerEm, outline);
                PaintWhole(letter.region, Scaled(letter.bounds, Vec2(label.fontSize), mark.box.min), pen);
            } else if (!outline) {
                // Pictures take only the label's alpha, not its tint, and have no outline.
                PaintWhole(atlas_.Find(*mark.picture), mark.box, {brush.place, {.a = brush.color.a}, brush.additive});
            }
        }
    }
}

void Painter::Paint(const Particles& particles, const Brush& brush) {
    const Region& region = atlas_.Find(*particles.image);
    const float rewind = particles.lastStep() * lag_;
    for (const Particles::Particle& one : particles.flying()) {
        const float angle = particles.aligned ? std::atan2(one.velocity.y, one.velocity.x)
                                              : glm::radians(one.angle - one.spin * rewind);
        const float size = one.size * std::lerp(1.f, particles.endSize, one.progress) * kDrawingUnit;
        const Vec2 x = size * Vec2{std::cos(angle), std::sin(angle)};
        // `Simulate` moves a particle by its new velocity, so going back along it by a full step
        // gives exactly its last position. Its age, `progress * life`, limits this, lest a new
        // particle show behind the place where it was born.
        const Affine pose{x, {-x.y, x.x}, one.position - one.velocity * std::min(rewind, one.progress * one.life)};
        // Squaring holds the end colour back: halfway through its life a particle is a quarter of
        // the way there.
        Color color = brush.color * one.color * Mix({}, particles.endColor, one.progress * one.progress);
        if (particles.prewarm) color.a *= std::min(one.progress / kFadeIn, 1.f);
        PaintWhole(region, particles.image->bounds, {brush.place * pose, color, brush.additive});
    }
}

void Painter::PaintWhole(const Region& region, const Box& box, const Brush& brush) {
    const Rgba ink = Ink(brush.color, brush.additive);
    if (brush.place(box).Overlaps(screen_)) PaintPart(region, {{0, 0}, {1, 1}}, box, brush.place, ink, ink);
}

void Painter::PaintPart(const Region& region, const Box& part, const Box& box, const Affine& place, Rgba bottom,
                        Rgba top) {
    const auto corner = [&](Vec2 at) {
        // Position and colour both follow from where a corner lies within `part`, so trimming to
        // the ink doesn't shift the drawing. With ink from 0.25 to 0.75, a box from 0 to 40 is
        // painted from 10 to 30.
        const Vec2 within = (at - part.min) / part.size();
        return Batch::Corner{place(glm::mix(box.min, box.max, within)), region(at),
                             glm::mix(glm::vec4(bottom), glm::vec4(top), within.y) + 0.5f};
    };
    // The batch leaves out what is clear in an upright drawing; a turned one is cut down to its ink here.
    const bool upright = place.upright();
    const Box within = plainBoxes_ || upright ? part : region.inked;
    const Vec2 min = glm::max(within.min, part.min), max = glm::min(within.max, part.max);
    if (min.x >= max.x || min.y >= max.y) return;
    batch_.Add(&region, {corner(min), corner({max.x, min.y}), corner(max), corner({min.x, max.y})},
               {.upright = upright, .opaque = bottom.a == UINT8_MAX && top.a == UINT8_MAX});
}

}  // namespace ember
