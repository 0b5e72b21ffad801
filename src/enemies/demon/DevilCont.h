#pragma once

#include "enemies/common/FlyingEnemy.h"

namespace ember {

/// The devil: raises fire under the hero's feet while it drifts nearer, or looses a volley while it backs away.
class DevilCont final : public FlyingEnemy {
public:
    enum Attack { kFireExplosion = 1, kVolley };

    DevilCont();
    static void Describe(Description& type);
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;

    /// At which it backs away.
    float Attack_2_Speed = 0;
    const Template* FireExplosion = nullptr;
    const Template* Fireballs = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
