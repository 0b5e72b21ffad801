#pragma once

#include "hero/HeroController.h"
#include "playtest/Surroundings.h"

namespace ember::playtest {

/// What the thumbs do in one tick to move the hero.
struct Controls {
    /// -1, 0 or 1.
    int run = 0;
    bool jump = false;
    bool dash = false;
    bool down = false;
};

/// The pilot's feel for how the hero moves: a copy of its motion that can be played forward at no risk.
struct Phantom {
    /// The real hero as it is now, with `held` the controls of the last tick and `dashAge` the ticks since a dash
    /// began.
    static Phantom Of(const HeroController& hero, const Surroundings& world, Controls held, int dashAge, int tick = 0);

    /// One tick of the game.
    void Step(Controls controls, const Surroundings& world);
    Box box() const { return {feet - Vec2{size.x / 2, 0}, feet + Vec2{size.x / 2, size.y}}; }
    bool dashing() const { return dashLeft > 0; }

    Vec2 size{};
    float speed = 0, jumpSpeed = 0, dashSpeed = 0;
    /// The factor of running and dashing.
    float pace = 1;

    /// Ticks since the surroundings were seen.
    int tick = 0;
    Vec2 feet{};
    Vec2 velocity{};
    /// What it stands on.
    const Ground* ground = nullptr;
    Controls held;
    int facing = 1;
    bool airJump = true, airDash = true;
    bool hasMana = true;
    /// It walks on by itself.
    bool windblown = false;
    // Ticks that are left of the jump's hold, the dash, a drop, being unable to act, to run on the ground, to be hurt.
    int holdLeft = 0, dashLeft = 0, dropLeft = 0, lockLeft = 0, rootLeft = 0, safeLeft = 0;

private:
    Vec2 Drift(const Surroundings& world);
    void MoveAcross(float shift, const Surroundings& world);
    void MoveUp(float shift, const Surroundings& world);
    void Obey(Controls controls);
};

/// The timing of a move's buttons, in ticks from its start.
struct Style {
    static constexpr int kNever = -100;
    static constexpr int kFullHold = 19;

    /// How long jump is held from the start.
    int hold = 0;
    int againAt = kNever;
    int dashAt = kNever;
    /// Drops through the platform underfoot.
    bool drop = false;
    /// Goes straight up until it is as high as its aim, so as to clear an overhang.
    bool riseFirst = false;
    /// First steps out to the left (-1) or the right (1), to get round a ledge that is straight above or underfoot.
    int swerve = 0;

    /// What a player would rather spend, in seconds, than do this.
    float effort() const;
};

/// The ways of getting from one ledge to another, easiest first.
std::span<const Style> Leaps();

/// A place on a ground, which moves with it.
struct Aim {
    Vec2 At(const Surroundings& world, int tick) const;

    /// Empty for a fixed place.
    Ref<Object> carrier;
    /// With the carrier at the start of its rail.
    Vec2 place{};
};

/// A short plan: press the buttons of a style while steering for a place. It drives the phantom and the hero alike.
struct Move {
    Controls Next(const Phantom& hero, const Surroundings& world);
    /// Its buttons have all been pressed and the hero stands at its aim.
    bool IsOver(const Phantom& hero, const Surroundings& world) const;

    Aim aim;
    Style style;
    int age = 0;
};

}  // namespace ember::playtest
