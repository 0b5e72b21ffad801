#pragma once

#include <span>

#include "engine/render/Drawable.h"

namespace ember {

/// Emits small drawings that fly, fade and end. They never affect the game.
class Particles final : public Drawable {
public:
    /// In the world or, if `local`, in the object's space.
    struct Particle {
        Vec2 position{}, velocity{};
        Color color;
        float life = 0, size = 0, angle = 0, spin = 0;
        /// From 0 at its birth to 1 at its end.
        float progress = 0;
    };

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAnimate() override;

    /// Emits `count` particles at once, from where the object is at the end of the tick.
    void Burst(int count) { due_ += static_cast<float>(count); }
    std::span<const Particle> flying() const { return {pool_.data(), count_}; }
    /// Seconds by which the last tick moved them.
    float lastStep() const { return lastStep_; }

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

private:
    bool Dormant() const;
    /// The object's scale, which particles that leave its space take with them.
    float Magnification() const;
    void Simulate(float seconds);
    Particle Emit() const;

    std::vector<Particle> pool_;
    size_t count_ = 0;
    float due_ = 0;
    float age_ = 0;
    float lastStep_ = 0;
    bool cold_ = false;
    bool onCanvas_ = false;
    bool inBackdrop_ = false;
};

}  // namespace ember
