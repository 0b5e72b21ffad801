#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace ember {

/// A value shown as a filled length: a setting to drag or, without a `size`, a bar to look at.
class Slider final : public Widget {
public:
    static void Describe(Description& type);
    void OnEnable() override;
    void OnAnimate() override { Show(); }

    /// Sets `value` to the step in range that is nearest to `wanted`; false if it was there already.
    bool SnapTo(float wanted);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// What the player's changes snap to, and how far a push of the horizontal axis moves it.
    float step = 1;
    Ref<Image> fill;
    /// Slides across the width of `size`.
    Ref<Object> handle;
    /// When the player has changed `value`; not when code has.
    Calls onChange;

private:
    void Show();
};

}  // namespace ember
