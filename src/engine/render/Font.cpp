/*
 * Lays out labels' text, and rasterises letters with a spread edge. `LayOut` has `ReadMarks` place
 * all marks along one endless line, asks `LineEnd` where to break it, then moves each line into
 * place. They share `layout_`, which the next call overwrites, so its result must be used or
 * copied before then. Measuring and rasterising share one face too, so each sets the size it needs
 * first.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>

#include "engine/content/Content.h"
#include "engine/ui/Label.h"

namespace ember {
namespace {

/// Letters are measured this large, so that lines break at the same words whatever the window's size.
constexpr int kMeasuringSize = 1000;
// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.76f;
constexpr float kPictureHeight = 1.1f;

Owned<TTF_Font> Open(const std::string& file) {
    TTF_Init();
    const auto close = [](TTF_Font* face) {
        TTF_CloseFont(face);
        TTF_Quit();
    };
    // The stream reads from the string's own bytes, without a copy, so the string must outlive the
    // face. Closing the face closes the stream.
    SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    return Own<TTF_Font>(TTF_OpenFontRW(bytes, true, kMeasuringSize), close, "can't open the font");
}

/// Takes one character of UTF-8 off the front of `text`.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const int ones = std::countl_one(lead);
    // ASCII has no leading ones but still takes a byte, and a sequence cut short stops at the end
    // of the text, which mustn't be empty.
    const size_t length = std::clamp<size_t>(ones, 1, text.size());
    // For the bytes C3 A9, the lead leaves 3, and 3 << 6 | 0x29 gives E9.
    char32_t letter = lead & (0x7f >> ones);
    for (const char next : text.substr(1, length - 1)) letter = letter << 6 | (next & 0x3f);
    text.remove_prefix(length);
    return letter;
}

/// Takes "<sprite=N>" off the front of `text`, if it is there and names one of `sprites`.
const Picture* TakePicture(std::string_view& text, const std::vector<const Picture*>& sprites) {
    constexpr std::string_view kTag = "<sprite=";
    if (!text.starts_with(kTag) || text.find('>') != kTag.size() + 1) return nullptr;
    // A character below '0' wraps round to a huge index, and so fails the check too.
    const size_t index = text[kTag.size()] - '0';
    if (index >= sprites.size()) return nullptr;
    text.remove_prefix(kTag.size() + 2);
    return sprites[index];
}

/// Stamps a soft-edged disc on every inked pixel of `shape`, whose corner goes to `corner` of `target`.
void Thicken(const Bitmap& shape, float radius, Bitmap& target, Pixels corner) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (Pixels shift{-reach}; shift.y <= reach; ++shift.y) {
        for (shift.x = -reach; shift.x <= reach; ++shift.x) {
            // Full as far as the radius, then fading out over one pixel: with a radius of 2, a
            // shift of (2, 1) is 2.24 long and gets 195.
            const int cover = Round(255 * std::min(radius + 1 - glm::length(Vec2(shift)), 1.f));
            for (Pixels at{}; cover > 0 && at.y < shape.size.y; ++at.y) {
                for (at.x = 0; at.x < shape.size.x; ++at.x) {
                    const int ink = shape[at].a * cover / 255;
                    // Keeping the strongest, not the sum, stops overlapping discs from hardening
                    // the soft edge.
                    if (ink > 0 && ink > target[corner + at + shift].a) target[corner + at + shift] = Rgba(ink);
                }
            }
        }
    }
}

}  // namespace

Font::Font(const Content& content) : face_(Open(content.settings().font)) {
    TTF_SetFontHinting(face_.get(), TTF_HINTING_NONE);
}

float Font::Advance(char32_t letter) {
    const auto [known, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_SetFontSize(face_.get(), kMeasuringSize);
        TTF_GlyphMetrics32(face_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return known->second;
}

void Font::ReadMarks(const Label& label) {
    layout_.marks.clear();
    float pen = 0;
    for (std::string_view text = label.text; !text.empty();) {
        TextLayout::Mark mark{.picture = TakePicture(text, label.sprites)};
        if (mark.picture) {
            const Vec2 size = mark.picture->bounds.size() * kPictureHeight / mark.picture->bounds.size().y;
            mark.box = Box::Around({pen + size.x / 2, kCapitalHeight / 2}, size);
        } else {
            mark.letter = TakeLetter(text);
            mark.box = {{pen, 0}, {pen + Advance(mark.letter), kCapitalHeight}};
        }
        pen = mark.box.max.x;
        // Only the box is scaled to the label's units; the pen goes on in ems.
        mark.box = {mark.box.min * label.fontSize, mark.box.max * label.fontSize};
        layout_.marks.push_back(mark);
    }
}

// Returns the mark that ends the line without belonging to it: a newline, a space, or the end of
// all marks. A width of 0 breaks at newlines only.
size_t Font::LineEnd(size_t first, float width) const {
    const auto& marks = layout_.marks;
    size_t lastSpace = first;
    for (size_t i = first; i < marks.size(); ++i) {
        if (marks[i].letter == '\n') return i;
        if (marks[i].letter == ' ') lastSpace = i;
        // A first word that is too wide has no space before it to break at, so it runs on to the
        // next one.
        if (width > 0 && lastSpace > first && marks[i].box.max.x - marks[first].box.min.x > width) return lastSpace;
    }
    return marks.size();
}

const TextLayout& Font::LayOut(const Label& label) {
    ReadMarks(label);
    auto& marks = layout_.marks;
    const auto move = [](TextLayout::Mark& mark, Vec2 shift) {
        mark.box = {mark.box.min + shift, mark.box.max + shift};
    };
    const float slackOnLeft = label.align == Align::Left ? 0 : label.align == Align::Center ? 0.5f : 1;
    Vec2& size = layout_.size = {};
    for (size_t first = 0, end = 0; first < marks.size(); first = end + 1) {
        end = LineEnd(first, label.size.x);
        const float start = marks[first].box.min.x;
        const float width = end > first ? marks[end - 1].box.max.x - start : 0;
        const float left = (label.size.x - width) * slackOnLeft - label.size.x / 2;
        for (size_t i = first; i < end; ++i) move(marks[i], {left - start, -size.y});
        size = {std::max(size.x, width), size.y + kLineHeight * label.fontSize};
    }
    // Not before now, since breaking lines relies on the spaces and newlines.
    std::erase_if(marks, [](const TextLayout::Mark& mark) { return !mark.picture && mark.letter <= ' '; });
    // Centres the text from the first line's capitals to the last baseline: two lines at size 10
    // move up by (24 - 19.6) / 2 = 2.2, and so reach from -9.8 to 9.8.
    for (auto& mark : marks) move(mark, {0, (size.y - (kLineHeight + kCapitalHeight) * label.fontSize) / 2});
    return layout_;
}

Font::Glyph Font::Rasterise(char32_t letter, int pixelsPerEm, float spread) {
    TTF_SetFontSize(face_.get(), pixelsPerEm);
    const Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(face_.get(), letter, {255, 255, 255, 255}),
                                  SDL_FreeSurface);
    const Bitmap shape = line ? Bitmap(*line) : Bitmap();  // A letter without width has no surface.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face_.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    const Pixels pen{std::max(-left, 0), std::max(top, TTF_FontAscent(face_.get()))};

    const float em = static_cast<float>(pixelsPerEm);
    // `Thicken` reaches as far as the spread rounded up, and doesn't check bounds; the pixel more
    // stays clear about the edge.
    const Pixels margin(std::ceil(spread * em) + 1);
    Bitmap bitmap(shape.size + 2 * margin);
    Thicken(shape, spread * em, bitmap, margin);
    // Bitmaps run down from the top but bounds run up from the pen, so the bottom is the top less
    // the height.
    const Vec2 min = Vec2(-pen.x - margin.x, pen.y + margin.y - bitmap.size.y);
    const Box bounds{min / em, (min + Vec2(bitmap.size)) / em};
    return {std::move(bitmap), bounds};
}

}  // namespace ember
