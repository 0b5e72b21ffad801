/*
 * Snaps a wanted number to a value in range and turns that value into a fill amount and a handle
 * position.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Description.h"

namespace ember {

void Slider::Describe(Description& type) {
    Widget::Describe(type);
    type.Fields("value", &Slider::value, "minValue", &Slider::minValue, "maxValue", &Slider::maxValue, "step",
                &Slider::step, "fill", &Slider::fill, "handle", &Slider::handle, "onChange", &Slider::onChange);
}

void Slider::OnEnable() {
    Widget::OnEnable();
    Show();
}

bool Slider::SnapTo(float wanted) {
    // With a range of 0 to 10 and a step of 4, 9 becomes 8, while 10 rounds up to 12 and is
    // clamped back to 10.
    if (step > 0) wanted = minValue + std::round((wanted - minValue) / step) * step;
    wanted = glm::clamp(wanted, minValue, maxValue);
    return std::exchange(value, wanted) != wanted;
}

void Slider::Show() {
    // An empty range gives 0 instead of a division by zero.
    const float fraction = maxValue > minValue ? glm::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
    if (fill) fill->fillAmount = fraction;
    // The handle's zero is the middle of the width: a quarter of 200 puts it at -50.
    if (handle) handle->SetLocalPosition({(fraction - 0.5f) * size.x, handle->localPosition().y, 0});
}

}  // namespace ember
