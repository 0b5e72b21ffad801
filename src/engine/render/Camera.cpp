#include "engine/render/Camera.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Description.h"

namespace ember {

void Camera::Describe(Description& type) { type.Field("height", &Camera::height); }

void Camera::OnAnimate() {
    mixer().listener = position();
    firstHeight_ = firstHeight();
}

void Sky::Describe(Description& type) { type.Required("colors", &Sky::colors); }

void Parallax::Describe(Description& type) {
    type.Field("speed", &Parallax::speed);
    type.Field("repeat", &Parallax::repeat);
}

}  // namespace ember
