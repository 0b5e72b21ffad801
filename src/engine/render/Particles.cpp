/*
 * Runs emitters whose particles live in a pool of fixed size, the first `count_` of them flying.
 * Enabling queues a burst, and each `OnAnimate` then either puts a distant emitter to sleep or
 * moves time on through `Simulate`, which ages and moves what flies before it emits what is due.
 * The length of the last step is kept for the painter, which rewinds particles by it.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/ui/Canvas.h"

namespace ember {
namespace {

/// Room for what `Burst` and a raised `rate` add to the authored flow.
constexpr int kSpareParticles = 64;
/// How far from the camera an endless emitter is still worth running.
constexpr Vec2 kWakingDistance{200, 150};
constexpr float kPrewarmStep = 0.1f;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void Particles::Describe(Description& type) {
    Drawable::Describe(type);
    type.Required("image", &Particles::image);
    type.Fields("startColor", &Particles::startColor, "endColor", &Particles::endColor, "rate", &Particles::rate,
                "burst", &Particles::burst, "duration", &Particles::duration, "prewarm", &Particles::prewarm, "life",
                &Particles::life, "speed", &Particles::speed, "direction", &Particles::direction, "size",
                &Particles::size, "endSize", &Particles::endSize, "spin", &Particles::spin, "aligned",
                &Particles::aligned, "area", &Particles::area, "gravity", &Particles::gravity, "drag", &Particles::drag,
                "local", &Particles::local);
    type.Operation("Burst", &Particles::Burst);
}

void Particles::OnLoad(Reader& reader) {
    // `Simulate` divides by a particle's life.
    if (std::min(life.min, life.max) <= 0) reader.node.Fail("particles need a positive", "life");
    // The most that the flow can have in the air at once: a rate of 20 and a life of up to 2 need
    // 40, but only 10 if the emitter stops after half a second.
    const float flowing = rate * (duration > 0 ? std::min(duration, life.max) : life.max);
    pool_.resize(std::max(0, burst + Round(flowing)) + kSpareParticles);
}

void Particles::OnEnable() {
    due_ += static_cast<float>(burst);
    age_ = 0;
    cold_ = prewarm;
}

void Particles::OnStart() {
    for (const Object* above = &object(); above; above = above->parent()) {
        onCanvas_ |= above->Get<Canvas>() != nullptr;
        inBackdrop_ |= above->Get<Parallax>() != nullptr;
    }
}

void Particles::OnDisable() {
    count_ = 0;
    due_ = 0;
}

void Particles::OnAnimate() {
    if (Dormant()) {
        count_ = 0;
        // On waking, a prewarmed emitter is run in again, so that it doesn't start out empty.
        cold_ = prewarm;
        return;
    }
    if (std::exchange(cold_, false)) {
        // Goes through one longest life, 25 steps for 2.5 seconds, so the flow is already full
        // when first seen.
        for (int steps = Round(life.max / kPrewarmStep); steps > 0; --steps) Simulate(kPrewarmStep);
    }
    Simulate(onCanvas_ ? time().unscaledDelta : dt());
}

bool Particles::Dormant() const {
    if (rate <= 0 || duration > 0 || onCanvas_ || inBackdrop_) return false;
    // The margin is doubled because the box takes a full size: an `area` 20 wide, unmagnified,
    // keeps the emitter awake up to 210 to either side.
    return !Box::Around(position(), area * Magnification() + 2.f * kWakingDistance).Contains(mixer().listener);
}

float Particles::Magnification() const { return local ? 1 : glm::length(object().pose().axes[1]); }

void Particles::Simulate(float seconds) {
    lastStep_ = seconds;
    const Vec2 pull = gravity * Magnification() * seconds;
    // Dividing, unlike subtracting a share, can't reverse the velocity however long the step,
    // provided `drag` isn't negative.
    const float kept = 1 / (1 + drag * seconds);
    for (size_t i = 0; i < count_;) {
        Particle& particle = pool_[i];
        particle.progress += seconds / particle.life;
        if (particle.progress >= 1) {
            // The last particle fills the gap, and `i` stays put so that it gets its own step too.
            particle = pool_[--count_];
            continue;
        }
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        ++i;
    }
    // Fractions carry over: 1.5 due emits one and leaves a half for the next step. A limited flow
    // counts only the part of the step before `duration` runs out.
    due_ += rate * (duration > 0 ? std::clamp(duration - age_, 0.f, seconds) : seconds);
    age_ += seconds;
    for (; due_ >= 1; --due_) {
        // What finds the pool full is dropped, not put off, as `due_` falls either way.
        if (count_ < pool_.size()) pool_[count_++] = Emit();
    }
}

Particles::Particle Particles::Emit() const {
    Random& chance = scene().game().cosmeticRandom;
    // Local particles stay in the emitter's space; others start in the scene's, with its turn and
    // scale worked into their place, heading and size.
    const Pose pose = local ? Pose{} : object().pose();
    const Vec2 place = area * Vec2{chance.Real(-0.5f, 0.5f), chance.Real(-0.5f, 0.5f)};
    const Vec2 heading = pose.axes * Flat(Direction(chance.Real(direction)));
    return {.position = pose(place),
            .velocity = heading * chance.Real(speed),
            .color = startColor,
            .life = chance.Real(life),
            .size = chance.Real(size) * Magnification(),
            .angle = spin.min != 0 || spin.max != 0 ? chance.Real(0, 360) : 0,
            .spin = chance.Real(spin)};
}

}  // namespace ember
