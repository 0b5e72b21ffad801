#include "enemies/frost/IceSkeletonCont.h"

#include "enemies/frost/Roster.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr FlyerTraits kIceSkeleton{.ambush = kFrostAmbush, .loot = kFrostLoot};

/// During a swoop it drifts at this factor of its `speed`, and keeps this much further from the hero.
constexpr float kSwoopPace = 0.9f, kSwoopRoom = 10;
/// Where the spikes of each side appear, from the hero's centre.
constexpr Range kSpikeDistance{75, 110};
constexpr Range kSpikeHeights[] = {{2, 4}, {-1, 1}, {-4, -2}};

}  // namespace

IceSkeletonCont::IceSkeletonCont() : FlyingEnemy(kIceSkeleton) {}

void IceSkeletonCont::Describe(Description& type) {
    FlyingEnemy::Describe(type);
    type.RequiredFields("IceSpike", &IceSkeletonCont::IceSpike, "IceSpikeLights", &IceSkeletonCont::IceSpikeLights);
}

void IceSkeletonCont::OnFrame() {
    if (IceSpikeLights->active()) IceSpikeLights->SetPosition(HC->center());
    FlyingEnemy::OnFrame();
}

void IceSkeletonCont::OnStep() {
    FlyingEnemy::OnStep();
    if (attack == kSwoop) steering.Weave(*this, kSwoopPace * speed, {-direction() * (RunStopRange + kSwoopRoom), 0});
}

void IceSkeletonCont::BeginAttack() {
    if (attack == kSwoop) ANIM->SetFloat("Attack_1_Range", random().Real(0, 1));
    FlyingEnemy::BeginAttack();
}

void IceSkeletonCont::ATTACK_ACTION(int /*Number*/) {
    if (attack != kSpikeRing) return;
    for (const float side : {-1.f, 1.f}) {
        for (const Range heights : kSpikeHeights) {
            const Vec3 offset{side * random().Real(kSpikeDistance), random().Real(heights), 0};
            SpawnAttack(IceSpike, Flat(HC->center() + offset), Facing(side < 0));
        }
    }
    SOUND_PLAY(HC->MagicWhoosh);
}

}  // namespace ember
