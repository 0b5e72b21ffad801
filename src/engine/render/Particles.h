#pragma once

#include "engine/render/Drawable.h"

namespace ember {

/// Emits small drawings that fly, fade and end. They never affect the game.
class Particles final : public Drawable {
public:
    static void Describe(Description& type);

    /// Emits `count` particles at once.
    void Burst(int count);

    const Picture* image = nullptr;
    /// Given to each particle when it is born; those already flying keep theirs.
    Color startColor;
    /// Multiplied in as a particle nears its end.
    Color endColor{1, 1, 1, 0};
    /// Particles a second, and particles at each enabling.
    float rate = 0;
    int burst = 0;
    /// Seconds of emission after each enabling; 0 for no end.
    float duration = 0;
    /// Starts as if it had long been running: for weather and torches.
    bool prewarm = false;
    Range life{0.5f, 0.5f};
    Range speed;
    /// Degrees from the object's right axis.
    Range direction{0, 360};
    /// Scale of the drawing at birth, and the factor that it has reached at the end.
    Range size{1, 1};
    float endSize = 1;
    /// Degrees a second. A spinning particle starts at a random angle.
    Range spin;
    /// Points each drawing along its flight.
    bool aligned = false;
    /// The box, about the object, in which they are born.
    Vec2 area{};
    Vec2 gravity{};
    float drag = 0;
    /// They move with the object instead of staying behind in the world.
    bool local = false;
};

}  // namespace ember
