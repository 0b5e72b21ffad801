#pragma once

#include "enemies/common/FlyingEnemy.h"

namespace ember {

/// The winged ice skeleton: swoops through the hero, or calls spikes at it from both sides.
class IceSkeletonCont final : public FlyingEnemy {
public:
    enum Attack { kSwoop = 1, kSpikeRing };

    IceSkeletonCont();
    static void Describe(Description& type);
    void OnFrame() override;
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;

    const Template* IceSpike = nullptr;
    /// The mark that warns of the spikes. It stays on the hero while a clip has it active.
    Ref<Object> IceSpikeLights;

private:
    void ChooseAttack() override { ATTACK(Pick({kSwoop, kSpikeRing})); }
    void BeginAttack() override;
};

}  // namespace ember
