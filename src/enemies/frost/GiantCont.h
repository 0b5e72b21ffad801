#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The giant: hammers spikes or a wave of snow out of the ground, rams, and charges a hero who keeps away.
class GiantCont final : public WalkingEnemy {
public:
    enum Attack { kSpikes = 1, kWave, kRam };

    GiantCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// As it lands from its entrance.
    void AMBUSH_SPIKES() { SpawnAttack(Spikes_2, SpawnPos); }

    const Template* Spikes = nullptr;
    const Template* Spikes_2 = nullptr;
    const Template* Dust = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
