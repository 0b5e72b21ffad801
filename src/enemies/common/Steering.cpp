/*
 * Flies an enemy by moving a point along a heading and setting the enemy on it. Weave and Home
 * move first and turn afterwards, so a new heading takes effect at the next step. Each move ends
 * in Place, which keeps the point and the enemy together and inside the ambush's walls.
 */
#include "enemies/common/Steering.h"

#include <algorithm>

#include "enemies/common/Ambush.h"
#include "enemies/common/EnemyController.h"
#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

/// The wind blows a flyer past the hero, at these factors of its `speed` and its `RunStopRange`.
constexpr float kWindSpeed = 3, kWindOvershoot = 1.5f;

}  // namespace

Vec3 WithinAmbush(const EnemyController& enemy, Vec3 place) {
    if (const Ambush* walls = enemy.ES->CurrentAmbush) place.x = walls->Confine(place.x);
    return place;
}

void Steering::Start(const EnemyController& enemy) {
    position_ = enemy.position();
    // A quarter turn about y swings the forward axis z, along which Cruise flies, onto x.
    heading_ = Euler(0, 90 * enemy.direction(), 0);
}

void Steering::AimAtHero(const EnemyController& enemy) { heading_ = Toward(enemy.HC->center()); }

void Steering::Decide(EnemyController& enemy, float waitRange) {
    if (std::abs(enemy.rangeToHero) <= waitRange) enemy.cooldownTimer += enemy.dt();
    enemy.ANIM->SetBool("Idle", true);
    // From 0, the share takes a second of chasing to reach 1 and stays there.
    allSpeed = std::min(1.f, allSpeed + enemy.dt());
    enemy.TurnAfterDelay();
}

void Steering::Pursue(EnemyController& enemy, float height) {
    const Vec2 way = enemy.ToHero();
    const bool windy = enemy.ES->Windiness;
    // With a speed of 4, a hero 6 away and `allSpeed` at 0.5, the pace is (4 + 6) * 0.5 = 5; in
    // the wind it is 4 * 3 = 12 at any distance.
    const float pace = windy ? enemy.speed * kWindSpeed : (enemy.speed + glm::length(way)) * allSpeed;
    enemy.rangeToHero = way.x;
    if (way.x == 0) return Cruise(enemy, pace);
    const float beyond = std::copysign(enemy.RunStopRange, way.x);
    // With a `RunStopRange` of 2 and a positive `way.x`, the goal is at -2, short of the hero, or
    // in the wind at 3, past it.
    Weave(enemy, pace, {windy ? beyond * kWindOvershoot : -beyond, height});
}

void Steering::Cruise(EnemyController& enemy, float pace) {
    Place(enemy, position_ + heading_ * Vec3{0, 0, 1} * enemy.Stride(pace));
}

void Steering::Weave(EnemyController& enemy, float pace, Vec2 offset) {
    Cruise(enemy, pace);
    // A rate of 3 and a step of 0.02 seconds turn it by 0.06 of the angle that remains, so it
    // slows as it comes into line.
    heading_ = Slerp(heading_, Toward(enemy.HC->position() + Flat(offset)), MoveObjSpeedRotation * enemy.dt());
}

void Steering::Drift(EnemyController& enemy, float share) {
    const Vec2 way = enemy.ToHero();
    const float pace = (enemy.speed + glm::length(way)) * share;
    way.x == 0 ? Cruise(enemy, pace) : Weave(enemy, pace, {-std::copysign(enemy.RunStopRange, way.x), 0});
}

void Steering::Home(EnemyController& enemy, float haste, Vec2 offset) {
    enemy.Measure();
    Cruise(enemy, glm::length(enemy.ToHero()) + haste * enemy.speed);
    heading_ = Toward(enemy.HC->position() + Flat(offset));
}

void Steering::Slide(EnemyController& enemy, Vec3 velocity) {
    // Starts from the enemy's own place, not the point's, so a move made outside the steering is
    // kept.
    Place(enemy, enemy.position() + velocity * enemy.Stride(1));
}

void Steering::Place(EnemyController& enemy, Vec3 place) {
    position_ = WithinAmbush(enemy, Flat(place));
    enemy.object().SetPosition(position_);
}

}  // namespace ember
