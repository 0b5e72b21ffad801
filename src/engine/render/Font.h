#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Bitmap.h"

struct _TTF_Font;

namespace ember {

class Content;
class Label;

/// A label's text, broken into lines and placed in the label's own space.
struct TextLayout {
    /// A letter, whose box starts at the pen on the baseline, or a picture.
    struct Mark {
        char32_t letter = 0;
        const Picture* picture = nullptr;
        Box box;
    };

    std::vector<Mark> marks;
    /// The widest line by the height of all lines. It exceeds the label's size if the text overflows.
    Vec2 size{};
};

/// The game's typeface. It needs no window.
class Font {
public:
    /// A letter's shape in white, and where that lies about the pen, in ems.
    struct Glyph {
        Bitmap bitmap;
        Box bounds;
    };

    explicit Font(const Content& content);

    /// Valid until the next call.
    const TextLayout& LayOut(const Label& label);
    /// `spread` thickens the letter all round by that many ems: its outline.
    Glyph Rasterise(char32_t letter, int pixelsPerEm, float spread);

private:
    float Advance(char32_t letter);
    void ReadMarks(const Label& label);
    /// Where the line that starts at mark `first` ends.
    size_t LineEnd(size_t first, float width) const;

    Owned<_TTF_Font> face_;
    std::unordered_map<char32_t, float> advances_;
    TextLayout layout_;
};

}  // namespace ember
