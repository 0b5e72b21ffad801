#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace ember {

/// Shows the world about its object, and hears it from there.
class Camera final : public Component {
public:
    /// The scene's last live camera, or null. It walks the whole scene: keep the result.
    static Camera* Of(const Scene& scene);
    static void Describe(Description& type);
    void OnAnimate() override;

    /// Its y at the end of its first tick: the height at which distant layers are seen as they were authored.
    float firstHeight() const { return firstHeight_.value_or(position().y); }

    /// Units from the bottom of the view to its top. The view is 16 by 9.
    float height = 90;

private:
    std::optional<float> firstHeight_;
};

/// A gradient behind everything. The last one in the scene that is enabled shows.
class Sky final : public Component {
public:
    static void Describe(Description& type);

    /// Evenly spaced from the top of the view to its bottom.
    std::vector<Color> colors;
};

/// Draws what is below its object as a distant layer, placed from the centre of the view.
class Parallax final : public Component {
public:
    static void Describe(Description& type);

    /// How fast it passes: 0 stays on the screen, 1 keeps pace with the world. It slides at most 12 up or down.
    Vec2 speed{};
    /// Units after which it repeats along x; 0 for never.
    float repeat = 0;
};

}  // namespace ember
