#include "hero/CameraBoom.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

/// The most that it stays below the rig.
constexpr float kSlack = 28;
/// The share of that gap that it closes in a second.
constexpr float kCatchUpOnGround = 3, kCatchUpInAir = 0.5f;

}  // namespace

void CameraBoom::Describe(Description& type) { type.Required("hero", &CameraBoom::hero); }

void CameraBoom::OnAnimate() {
    const float rig = object().parent()->position().y;
    const float catchUp = hero->OnGround ? kCatchUpOnGround : kCatchUpInAir;
    const float gap = std::clamp(rig - height_, 0.f, kSlack) * (1 - catchUp * dt());
    height_ = rig - gap;
    object().SetLocalPosition({0, -gap, 0});
}

}  // namespace ember
