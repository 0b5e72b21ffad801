/*
 * Simulates the hero ahead of the game, a tick at a time, on a copy of the hero's state. Of takes
 * the copy, Move::Next turns a style and an aim into controls, Step moves the copy and then obeys
 * them, and Move::IsOver tells when it stands at the aim. Since ground points into the
 * Surroundings that were passed in, those have to stay in place between steps.
 */
#include "playtest/Phantom.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "hero/HeroStats.h"

namespace ember::playtest {
namespace {

// The hero's timings, in ticks.
constexpr int kJumpHold = 18;
constexpr int kDash = 15;
constexpr int kDashRecovery = 3;
constexpr int kDrop = 10;
constexpr int kStagger = 12;
constexpr int kCast = 16;
constexpr int kHardLanding = 18;

constexpr int kSwerve = 14;
/// The second jump gains the most height at the top of the first, and the most distance near its end.
constexpr int kTop = 42, kLate = 70;

constexpr float kDropSpeed = 45;
constexpr float kFrozenPace = 0.5f;
constexpr float kHardLandingSpeed = 150;
/// Boxes that share less than this slide past each other.
constexpr float kGraze = 0.3f;
/// The feet this near to a top are on it.
constexpr float kFooting = 0.6f;
/// A little over the run of one tick, which is as exactly as the hero can be placed.
constexpr float kNearEnough = 1;

// The overlap is negative for boxes that are apart. Spans of 1 to 3 and 2.8 to 5 share 0.2, less
// than kGraze, so they don't count as sharing.
bool Shares(const Box& one, const Box& other, int axis) {
    return std::min(one.max[axis], other.max[axis]) - std::max(one.min[axis], other.min[axis]) >= kGraze;
}

}  // namespace

Phantom Phantom::Of(const HeroController& hero, const Surroundings& world, Controls held, int dashAge, int tick) {
    Phantom phantom{
        .size = hero.Get<Collider>()->size,
        .speed = hero.speed,
        .jumpSpeed = hero.jumpForce,
        .dashSpeed = hero.DashForce,
        .pace = hero.speedMultiplier,
        .tick = tick,
        .feet = hero.position(),
        .velocity = hero.RB->velocity,
        .held = held,
        .facing = hero.rotateRight ? 1 : -1,
        .airJump = !hero.doubleJump,
        .airDash = !hero.DashOnJump,
        .hasMana = hero.HS->mana > 0,
        .windblown = hero.HS->Windiness,
    };
    // The timer gives the time already held: 5 ticks in, 13 of the 18 remain.
    if (hero.jumpAcceleration) phantom.holdLeft = kJumpHold - Round(hero.jumpAcceleration.timer / Time::kStep);
    if (hero.Dash) phantom.dashLeft = std::max(0, kDash - dashAge);
    if (hero.PlatformDown) phantom.dropLeft = kDrop / 2;
    if (hero.LockAnim) phantom.lockLeft = hero.Dash ? phantom.dashLeft + 1 : hero.PlatformDown ? 1 : kStagger;
    if (hero.Attack || hero.SkillUse || hero.SneakLock) phantom.rootLeft = kCast;
    if (hero.staggerCooldown) {
        phantom.safeLeft = Round((hero.staggerCooldownDuration - hero.staggerCooldown.timer) / Time::kStep);
    }
    for (const Ground& ground : world.grounds) {
        const Box box = ground.At(tick);
        const bool under = Shares(phantom.box(), box, 0) && std::abs(box.max.y - phantom.feet.y) < kFooting;
        if (under && !ground.away && hero.OnGround && !hero.PlatformDown) phantom.ground = &ground;
    }
    return phantom;
}

// Controls are obeyed last, so a press moves the phantom from the next tick on. The ground's own
// shift is added before the moves, so that MoveUp finds the feet still on its top.
void Phantom::Step(Controls controls, const Surroundings& world) {
    const Vec2 drift = Drift(world) * Time::kStep;
    ++tick;
    if (ground && ground->rail) feet += ground->At(tick).min - ground->At(tick - 1).min;
    if (ground && !dashing()) velocity.x *= 0.75f;
    velocity.y -= Body::kGravity * Time::kStep;
    MoveAcross(drift.x + velocity.x * Time::kStep, world);
    MoveUp(drift.y + velocity.y * Time::kStep, world);

    if (holdLeft > 0) velocity = {0, jumpSpeed};
    if (dashing()) {
        // A dash keeps full speed until its last tick, which drops to a third in the air and to
        // nothing on the ground.
        velocity = {dashSpeed * pace * static_cast<float>(facing) * (dashLeft > 1 ? 1 : ground ? 0 : 1 / 3.f), 0};
    }
    // Stops each counter at zero. It comes before Obey so that counters set there start whole,
    // whereas a hard landing's 18, set in MoveUp, is 17 by the end of the tick.
    for (int* left : {&holdLeft, &dashLeft, &dropLeft, &lockLeft, &rootLeft, &safeLeft}) *left -= *left > 0;
    Obey(controls);
}

/// The speed of running and of the wind, neither of which is part of the velocity.
Vec2 Phantom::Drift(const Surroundings& world) {
    const bool stuck = lockLeft > 0 || (ground && rootLeft > 0);
    const float run = stuck ? 0 : speed * pace * static_cast<float>(windblown ? facing : held.run);
    Vec2 push{};
    for (const Wind& wind : world.winds) {
        if (!wind.box.Overlaps(box())) continue;
        push += wind.push;
        if (wind.freezing) pace = kFrozenPace;
    }
    return push + Vec2{run, 0};
}

void Phantom::MoveAcross(float shift, const Surroundings& world) {
    if (shift == 0) return;
    const float from = feet.x;
    feet.x += shift;
    for (const Ground& each : world.grounds) {
        if (each.thin || each.away) continue;
        const Box wall = each.At(tick);
        // A wall whose centre lies behind the movement is ignored, so the phantom can walk out of
        // one that it overlaps.
        if (!Shares(box(), wall, 1) || !box().Overlaps(wall) || (wall.center().x - from) * shift < 0) continue;
        // At width 4 and with a wall from x = 10, moving from 7 to 9 ends at 8. Comparing with
        // from keeps a wall from pushing the phantom back past its start.
        feet.x = shift > 0 ? std::max(from, wall.min.x - size.x / 2) : std::min(from, wall.max.x + size.x / 2);
        velocity.x = 0;
    }
}

void Phantom::MoveUp(float shift, const Surroundings& world) {
    const Box from = box();
    feet.y += shift;
    ground = nullptr;
    for (const Ground& each : world.grounds) {
        const Box other = each.At(tick);
        if (each.away || !Shares(from, other, 0)) continue;
        const bool passes = each.thin && (velocity.y > 0 || dropLeft > 0);
        // The feet may have been up to 0.6 below the top: with a top at 10, going from 9.5 to 9.3
        // still lands at 10.
        if (!passes && from.min.y >= other.max.y - kFooting && feet.y <= other.max.y) {
            if (velocity.y <= -kHardLandingSpeed) rootLeft = kHardLanding;
            feet.y = other.max.y;
            velocity.y = 0;
            airJump = airDash = true;
            // Astride two, it counts as on the one under its middle.
            if (!ground || Range{other.min.x, other.max.x}.Contains(feet.x)) ground = &each;
        } else if (!each.thin && from.max.y <= other.min.y + kFooting && feet.y + size.y > other.min.y) {
            feet.y = other.min.y - size.y;
            velocity.y = 0;
        }
    }
}

void Phantom::Obey(Controls controls) {
    // The old controls tell a fresh press from a held button. Since held is updated even while
    // locked, a press made during a lock is spent and has to be repeated.
    const Controls before = std::exchange(held, controls);
    if (!controls.jump) holdLeft = 0;
    if (lockLeft > 0) return;
    if (controls.run != 0) facing = controls.run;
    if (controls.jump && !before.jump && controls.down && ground && ground->thin) {
        dropLeft = lockLeft = kDrop;
        velocity = {0, -kDropSpeed};
    } else if (controls.jump && !before.jump && (ground || airJump)) {
        // From the ground the air jump stays available, in the air this uses it up; ground has to
        // be read before it is cleared.
        airJump = ground;
        airDash = true;
        ground = nullptr;
        holdLeft = kJumpHold;
        velocity = {0, jumpSpeed};
    }
    if (controls.dash && !before.dash && hasMana && (ground || airDash)) {
        airDash = false;
        holdLeft = rootLeft = 0;
        dashLeft = kDash;
        lockLeft = kDash + (ground ? kDashRecovery : 0);
        velocity = {dashSpeed * pace * static_cast<float>(facing), 0};
    }
}

// A full hold with a second jump at 42 costs 0.1 + 0.4 = 0.5; at 70 that jump alone costs 3.
float Style::effort() const {
    return (hold > 0 ? 0.1f : 0) + (swerve != 0 ? 0.5f : 0) +
           (againAt == kNever ? 0
            : againAt < kLate ? 0.4f
                              : 3) +
           (dashAt == kNever ? 0
            : dashAt == 0    ? 0.3f
                             : 4);
}

std::span<const Style> Leaps() {
    constexpr int kFull = Style::kFullHold;
    static constexpr Style kLeaps[] = {
        {},
        {.hold = 1, .drop = true},
        {.hold = 2},
        {.hold = 10},
        {.hold = kFull},
        {.hold = 10, .riseFirst = true},
        {.hold = kFull, .riseFirst = true},
        {.againAt = 20},
        {.hold = kFull, .againAt = 22},
        {.hold = kFull, .againAt = kTop},
        {.hold = kFull, .againAt = kTop, .riseFirst = true},
        {.hold = kFull, .againAt = kLate},
        {.swerve = -1},
        {.swerve = 1},
        {.hold = kFull, .againAt = kTop, .riseFirst = true, .swerve = -1},
        {.hold = kFull, .againAt = kTop, .riseFirst = true, .swerve = 1},
        {.hold = 2, .dashAt = 24},
        {.hold = kFull, .againAt = kTop + 10, .dashAt = 2 * kTop + 10},
    };
    return kLeaps;
}

// The place goes with the ground's stored box. If that box starts at x = 10 and will be at 13, a
// place at 20 becomes 23. A carrier that isn't found leaves the place as it is.
Vec2 Aim::At(const Surroundings& world, int tick) const {
    if (!carrier) return place;
    const auto ground =
        std::ranges::find_if(world.grounds, [this](const Ground& each) { return each.object.get() == carrier; });
    return ground == world.grounds.end() ? place : place + ground->At(tick).min - ground->box.min;
}

Controls Move::Next(const Phantom& hero, const Surroundings& world) {
    const int now = age++;
    const Vec2 to = aim.At(world, hero.tick) - hero.feet;
    // What is held now still moves the hero for a tick.
    const float left = to.x - static_cast<float>(hero.held.run) * hero.speed * hero.pace * Time::kStep;
    // Holds back the run while the aim is higher, until the second jump is due and the rise has
    // ended.
    const bool rising = style.riseFirst && to.y > 0 && (now <= std::max(style.againAt, 0) || hero.velocity.y > 0);
    int run = left > 0 ? 1 : -1;
    if (rising || std::abs(left) < 0.6f * kNearEnough) run = 0;
    if (style.swerve != 0 && now < kSwerve) run = style.swerve;
    // With a hold of 2, jump is down at ages 0 and 1. Down is pressed at age 0 alone, together
    // with the jump, as Obey's drop needs both in one tick.
    return {
        .run = run,
        .jump = now < style.hold || (now >= style.againAt && now < style.againAt + Style::kFullHold),
        .dash = now == style.dashAt,
        .down = style.drop && now == 0,
    };
}

bool Move::IsOver(const Phantom& hero, const Surroundings& world) const {
    // The last press has to be past, and a move with a jump has to reach age 3, or the ground it
    // takes off from could pass for the landing.
    const bool pressed = age > std::max({style.againAt, style.dashAt, style.hold > 0 ? 2 : 0});
    return pressed && hero.ground && hero.lockLeft == 0 &&
           std::abs(aim.At(world, hero.tick).x - hero.feet.x) <= kNearEnough;
}

}  // namespace ember::playtest
