/*
 * Moves platforms and keeps riders attached to them. MovePlatform travels in OnStep, while OnFrame
 * compares the hero's currentPlatform with its collider to board or release the hero, and then
 * decides on turning. OnPlatform records that this platform has taken the hero, and ToEndPointMove
 * holds the direction. DestrPlatform and GoldPlatformParent work from contact events instead.
 */
#include "level/Platforms.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/Riding.h"

namespace ember {

namespace {

/// How near to an end of its path a platform counts as being there.
constexpr float kReach = 5;

}  // namespace

void MovePlatform::Describe(Description& type) {
    type.RequiredFields("Hero", &MovePlatform::Hero, "PlatformCollider", &MovePlatform::PlatformCollider);
    type.Field("Speed", &MovePlatform::Speed);
    type.RequiredFields("StartPoint", &MovePlatform::StartPoint, "EndPoint", &MovePlatform::EndPoint);
    type.Fields("Truck", &MovePlatform::Truck, "FlowPlatform", &MovePlatform::FlowPlatform);
    type.Operation("PARENT_TO_PLATFORM", &MovePlatform::PARENT_TO_PLATFORM);
}

void MovePlatform::OnLoad(Reader& reader) {
    // OnFrame and Turn use a truck's machine without testing for null.
    if (Truck && !Get<AnimationMachine>()) reader.node.Fail("a truck needs an AnimationMachine on", object().name());
}

void MovePlatform::OnFrame() {
    if (Hero->currentPlatform.get() != PlatformCollider) {
        LetGo();
    } else if (!OnPlatform) {
        PARENT_TO_PLATFORM();
        if (Truck) Get<AnimationMachine>()->SetEnabled(true);
    }
    Turn();
}

void MovePlatform::OnStep() {
    if (Speed < 0 && IsAt(*StartPoint)) return;  // a lift that has come back for the hero
    object().Move(object().right() * (ToEndPointMove ? Speed : -Speed) * dt());
}

void MovePlatform::PARENT_TO_PLATFORM() {
    // Content can call this operation by itself, so it repeats the tests made in OnFrame.
    if (Hero->currentPlatform.get() != PlatformCollider || OnPlatform) return;
    RidePlatform(Hero->object(), PlatformCollider);
    OnPlatform = true;
}

void MovePlatform::LetGo() {
    // The next platform may have taken the hero aboard already.
    Object& hero = Hero->object();
    // OnPlatform is cleared in either case, but the hero is detached only while still under this
    // platform's parent.
    if (std::exchange(OnPlatform, false) && hero.parent() == PlatformCollider->parent()) hero.SetParent(nullptr);
}

void MovePlatform::Turn() {
    if (ToEndPointMove && IsAt(*EndPoint)) {
        if (FlowPlatform) {
            // Lands 5 along x from the start: with StartPoint at x 100, the platform reappears at
            // 105. The direction stays the same.
            object().SetPosition(Flat(Vec2(StartPoint->position()) + Vec2{kReach, 0}));
        } else if (Truck) {
            Get<AnimationMachine>()->SetBool("End", true);
        } else {
            ToEndPointMove = false;
        }
    }
    if (!ToEndPointMove && IsAt(*StartPoint)) ToEndPointMove = true;
}

bool MovePlatform::IsAt(const Object& point) const {
    // Depth is ignored and the limit is included: an offset of 3 and 4 gives a distance of 5 and
    // counts as there.
    return glm::length(Vec2(point.position() - position())) <= kReach;
}

void DestrPlatform::Describe(Description& type) {
    type.Required("DestrPlatformObj", &DestrPlatform::DestrPlatformObj);
    type.Operation("DESTR_ANIM_OFF", &DestrPlatform::DESTR_ANIM_OFF);
    type.Needs<Collider>();
}

void DestrPlatform::OnContactStay(Object& other) {
    // OnGround keeps a touch in mid-air from setting it off.
    if (other.Is("Hero") && other.Get<HeroController>()->OnGround) DestrPlatformObj->SetBool("Destr", true);
}

void DestrPlatform::OnContactEnd(Object& other) {
    if (other.Is("Hero")) DESTR_ANIM_OFF();
}

void DestrPlatform::DESTR_ANIM_OFF() { DestrPlatformObj->SetBool("Destr", false); }

void GoldPlatformParent::Describe(Description& type) { type.Required("goldObj", &GoldPlatformParent::goldObj); }

void GoldPlatformParent::OnContactBegin(Object& other) {
    if (other.Get<OneWay>()) RidePlatform(*goldObj, &other);
}

void GoldPlatformParent::OnContactEnd(Object& other) {
    // Contact with the next platform may have begun before this one ends, so the parent is
    // compared first.
    if (other.Get<OneWay>() && goldObj->parent() == other.parent()) goldObj->SetParent(nullptr);
}

}  // namespace ember
