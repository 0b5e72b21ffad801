#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace ember {

/// Where and how one thing is painted.
struct Brush {
    /// From the thing's own space to pixels.
    Affine place;
    Color color;
    bool additive = false;
};

/// Turns what components show into quadrilaterals, for one frame.
class Painter {
public:
    /// `lag` is how far behind the last tick the frame is, in ticks.
    /// With `plainBoxes`, every drawing is painted as the whole of its box, what is clear in it too.
    Painter(Batch& batch, Atlas& atlas, Font& font, Vec2 screenSize, float lag, bool plainBoxes = false)
        : batch_(batch), atlas_(atlas), font_(font), screen_{{}, screenSize}, lag_(lag), plainBoxes_(plainBoxes) {}

    // Boxes that hold all that is painted of a thing, in its own space.
    static Box Bounds(const Sprite& sprite) { return Bounds(sprite, kDrawingUnit); }
    static Box Bounds(const Image& image) { return Bounds(image, 1); }
    static Box Bounds(const Label& label);
    static Box Bounds(const Particles& particles);

    void Paint(const Sky& sky);
    void Paint(const Sprite& sprite, const Brush& brush) { PaintGrid(sprite, kDrawingUnit, 1, brush); }
    void Paint(const Image& image, const Brush& brush);
    void Paint(const Label& label, const Brush& brush);
    void Paint(const Particles& particles, const Brush& brush);

private:
    /// `unit` is the length of one of the drawing's units in the object's.
    static Box Bounds(const Sprite& sprite, float unit);
    /// Paints the left part of a sprite, up to the fraction `shown`.
    void PaintGrid(const Sprite& sprite, float unit, float shown, const Brush& brush);
    void PaintPie(const Image& image, const Brush& brush);
    void PaintWhole(const Region& region, const Box& box, const Brush& brush);
    /// Paints a part of a region into `box`, in colours that run from its bottom to its top.
    void PaintPart(const Region& region, const Box& part, const Box& box, const Affine& place, Rgba bottom, Rgba top);

    Batch& batch_;
    Atlas& atlas_;
    Font& font_;
    Box screen_;
    float lag_;
    bool plainBoxes_;
};

}  // namespace ember
