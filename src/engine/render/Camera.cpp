/*
 * Finds the scene's camera, keeps the listener with it, and names the settings of cameras, skies
 * and distant layers.
 */
#include "engine/render/Camera.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

namespace ember {

Camera* Camera::Of(const Scene& scene) {
    Camera* last = nullptr;
    scene.root().ForEach([&](const Object& object) {
        // Later ones replace earlier, so the walk can't stop at the first.
        if (Camera* camera = object.Get<Camera>(); camera && camera->live()) last = camera;
    });
    return last;
}

void Camera::Describe(Description& type) { type.Field("height", &Camera::height); }

void Camera::OnAnimate() {
    mixer().listener = position();
    // Once set, it yields itself, so later ticks keep the first value.
    firstHeight_ = firstHeight();
}

void Sky::Describe(Description& type) { type.Required("colors", &Sky::colors); }

void Parallax::Describe(Description& type) { type.Fields("speed", &Parallax::speed, "repeat", &Parallax::repeat); }

}  // namespace ember
