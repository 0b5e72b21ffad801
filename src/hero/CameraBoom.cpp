#include "hero/CameraBoom.h"

#include <algorithm>

#include "enemies/common/BossEnemy.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/CanvasScript.h"

namespace ember {
namespace {

/// The most that it stays below the rig.
constexpr float kSlack = 28;
/// The share of that gap that it closes in a second.
constexpr float kCatchUpOnGround = 3, kCatchUpInAir = 0.5f;

/// The share of the view's height that the boss's bar covers, with a little room; the most that the camera rises for
/// it, which leaves the hero's feet clear of the buttons; and the share of the way that it goes in a second.
constexpr float kBarDepth = 0.095f, kMostLift = 10, kLiftRate = 3;
/// How much of the bar is still seen where a boss has risen behind it.
constexpr float kBarSeenThrough = 0.4f;

}  // namespace

void CameraBoom::Describe(Description& type) {
    type.RequiredFields("hero", &CameraBoom::hero, "camera", &CameraBoom::camera);
}

void CameraBoom::OnAnimate() {
    const float rig = object().parent()->position().y;
    const float catchUp = hero->OnGround ? kCatchUpOnGround : kCatchUpInAir;
    const float gap = std::clamp(rig - height_, 0.f, kSlack) * (1 - catchUp * dt());
    height_ = rig - gap;
    const float overlap = Overlap(height_);
    const float lift = std::clamp(overlap, 0.f, kMostLift);
    lift_ += (lift - lift_) * std::min(1.f, kLiftRate * dt());
    object().SetLocalPosition({0, lift_ - gap, 0});
    // Where the camera can't rise far enough, the boss shows through its bar.
    if (Object* bar = hero->CANV->BossHealthBar.get()) bar->look.tint.a = overlap > kMostLift ? kBarSeenThrough : 1;
}

float CameraBoom::Overlap(float boomHeight) const {
    const auto* boss = hero->Boss ? hero->Boss->Get<BossEnemy>() : nullptr;
    if (!boss || !boss->Agr || boss->Dead || boss->Height <= 0) return 0;
    const float top = camera->object().localPosition().y + camera->height * (0.5f - kBarDepth);
    return boss->position().y + boss->Height - (boomHeight + top);
}

}  // namespace ember
