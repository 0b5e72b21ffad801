/*
 * Walks the scene's object tree once per look and sorts what it finds into grounds, foes, hazards,
 * pits, coins and winds. Velocities come from comparing box centres with those of the previous
 * look, so looks have to be kInterval ticks apart. Visit hands the enemy it is inside down to the
 * hitboxes below; their blows are stored by enemy name and clip, and NoteFoe turns them into
 * expected hazards when the clip plays again. Gestures and blows outlive a look, whereas the
 * surroundings are handed over and emptied.
 */
#include "playtest/Lookout.h"

#include "enemies/common/EnemyHitbox.h"
#include "enemies/common/EnemyStats.h"
#include "engine/Game.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "level/BigBoulder.h"
#include "level/GoldGet.h"
#include "level/Platforms.h"
#include "level/WindZones.h"

namespace ember::playtest {
namespace {

template <class T>
T* Above(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (T* component = at->Get<T>()) return component;
    }
    return nullptr;
}

// Climbs until the parent is the root, giving the ancestor just below it. The root itself has no
// parent and must not be passed.
const Object& TopOf(const Object& object) { return object.parent()->parent() ? TopOf(*object.parent()) : object; }

/// The platform's rail, and its offset from the start of that.
std::pair<Rail, Vec2> RailOf(const MovePlatform& platform) {
    constexpr float kTurnsShortBy = 5;
    const Vec2 direction = platform.object().right();
    const Vec2 start = Vec2(platform.StartPoint->position()) + direction * kTurnsShortBy;
    const float along = glm::dot(Vec2(platform.position()) - start, direction);
    Rail rail{Rail::Kind::ToAndFro, direction};
    // Both ends are cut by 5, so points 50 apart leave a rail of 40; the floor of 1 keeps the
    // length positive.
    rail.length = std::max(1.f, glm::dot(Vec2(platform.EndPoint->position()) - start, direction) - kTurnsShortBy);
    rail.speed = platform.live() ? platform.Speed : 0;
    if (platform.FlowPlatform) rail.kind = Rail::Kind::Flow;
    if (platform.Truck) {
        rail.kind = Rail::Kind::Once;
        rail.length = std::max(rail.length, along);
    }
    // On the way back the phase is counted from the end of the period: 30 along the rail means 30
    // short of a full cycle.
    rail.phase = platform.ToEndPointMove ? along : rail.period() - along;
    return {rail, direction * along};
}

/// Mirrors a box about x = 0 if the enemy faces left.
Box Turned(const Box& box, const Object& enemy) {
    return enemy.right().x >= 0 ? box : Box{{-box.max.x, box.min.y}, {-box.min.x, box.max.y}};
}

}  // namespace

Surroundings Lookout::Look(Scene& scene) {
    const auto& layers = scene.game().content.settings().layers;
    groundLayer_ = static_cast<int>(std::ranges::find(layers, "Ground") - layers.begin());
    std::swap(before_, now_);
    now_.clear();
    Visit(scene.root(), nullptr);
    return std::exchange(seen_, {});
}

void Lookout::Visit(Object& object, const Foe* owner) {
    Foe foe;
    // Whatever has a shape has a layer, and most of a scene is scenery, which has none.
    if (const Shape* shape = object.layer() != 0 ? object.Get<Shape>() : nullptr) {
        if (object.layer() == groundLayer_) NoteGround(object);
        if (object.Is("EnemyHitbox")) NoteHitbox(object, owner);
        if (EnemyStats* stats = object.Get<EnemyStats>()) {
            // Returning here also skips the children, so a dead enemy's hitboxes aren't noted.
            if (!stats->live() || stats->health <= 0) return;
            foe = {Follow(*shape), stats};
            owner = &foe;
            // Has to come before the children are visited, since it sets the clip and age under
            // which NoteHitbox files their blows.
            NoteFoe(foe);
        }
        if (shape->live() && object.Get<GoldGet>()) seen_.coins.push_back(shape->bounds());
        if (const auto* wind = object.Get<WindZones>(); wind && shape->live()) {
            seen_.winds.push_back({shape->bounds(), Vec2(object.right()) * wind->Speed, wind->Freezing});
        }
        if (const auto* boulder = object.Get<BigBoulder>()) seen_.chase |= boulder->Move;
    }
    for (Object* child = object.firstChild(); child; child = child->nextSibling()) Visit(*child, owner);
}

void Lookout::NoteGround(Object& object) {
    const auto* collider = object.Get<Collider>();
    const bool crumbles = object.Get<DestrPlatform>();
    if (!collider || (!collider->live() && !crumbles) || Above<BigBoulder>(object)) return;
    const auto* oneWay = object.Get<OneWay>();
    Ground ground{object, collider->bounds(), {}, oneWay && oneWay->oneWay, crumbles, !collider->live()};
    if (const auto* platform = Above<MovePlatform>(object)) {
        const auto [rail, offset] = RailOf(*platform);
        ground.rail = rail;
        // The box is moved back to the rail's start, since the rail's phase already accounts for
        // the way along it.
        ground.box = Shifted(ground.box, -offset);
    }
    seen_.grounds.push_back(ground);
}

void Lookout::NoteFoe(const Foe& foe) {
    seen_.foes.push_back(foe);
    const Object& enemy = *foe.object;
    const auto* machine = enemy.Get<AnimationMachine>();
    if (!machine) return;
    Gesture& gesture = gestures_[enemy.serial()];
    ++gesture.age;
    // A new clip starts at age 0, and its blows are measured from where the enemy stands now, even
    // if it moves during the clip.
    if (gesture.clip != machine->state()) gesture = {machine->state(), 0, enemy.position()};
    for (const auto& [age, reach] : BlowsOf(enemy)) {
        if (age < gesture.age) continue;
        Hazard blow{{foe.object, Shifted(Turned(reach, enemy), gesture.origin)}, enemy.name()};
        // A blow at age 4 seen from age 2 is due in 6 ticks; the window opens a look early, at 3,
        // and closes at 12.
        blow.from = (age - gesture.age - 1) * kInterval;
        blow.until = blow.from + 3 * kInterval;
        seen_.hazards.push_back(blow);
    }
}

void Lookout::NoteHitbox(Object& object, const Foe* owner) {
    const auto* hitbox = object.Get<EnemyHitbox>();
    if (!hitbox || hitbox->blocked) return;
    const Shape& shape = *object.Get<Shape>();
    const bool looming = !shape.live();
    // A hitbox that is switched off still counts, as looming, under a living enemy or an active
    // parent.
    if (looming && !owner && !object.parent()->activeInScene()) return;

    Hazard hazard{Follow(shape), (owner ? *owner->object : TopOf(object)).name(), hitbox->OneShot, looming};
    if (owner) {
        hazard.velocity = {owner->velocity.x, 0};  // A swing goes no further than the arm.
        const Gesture& gesture = gestures_[owner->object->serial()];
        if (!looming) {
            // With the origin at x = 100, a left-facing enemy's box from 80 to 90 is stored as 10
            // to 20, which Turned mirrors back on replay. A second box at the same age replaces
            // the first.
            BlowsOf(*owner->object)[gesture.age] = Turned(Shifted(hazard.box, -gesture.origin), *owner->object);
        }
    } else if (const Body* body = Above<Body>(object); body && body->live() && body->velocity != Vec2()) {
        hazard.velocity = body->velocity;
        const bool falls = body->bodyType == BodyType::Dynamic && body->velocity.y != 0;
        hazard.gravity = falls ? Body::kGravity * body->gravityScale : 0;
    }
    // A live, deadly box that belongs to no enemy and stands still goes to the pits alone, not to
    // the hazards as well.
    if (hazard.deadly && !looming && !owner && hazard.velocity == Vec2()) return seen_.pits.push_back(hazard.box);
    seen_.hazards.push_back(hazard);
}

Mover Lookout::Follow(const Shape& shape) {
    constexpr float kTeleportSpeed = 400;
    Mover mover{shape.object(), shape.bounds()};
    const uint32_t serial = shape.object().serial();
    now_[serial] = mover.box.center();
    if (before_.contains(serial)) mover.velocity = (mover.box.center() - before_[serial]) / Seconds(kInterval);
    if (glm::length(mover.velocity) > kTeleportSpeed) mover.velocity = {};
    return mover;
}

}  // namespace ember::playtest
