#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The demon smasher: fires rays from both fists, swings and dashes, and charges a hero who keeps it waiting.
class DemonSmasherCont final : public WalkingEnemy {
public:
    enum Attack { kTwinRays = 1, kSwing, kDash };
    /// The frames that the dash's clip marks with `ATTACK_ACTION`.
    enum Event { kSetOff, kBrake };

    DemonSmasherCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// The ray on which it comes down in an ambush.
    void AMBUSH_RAY();

    const Template* Ray = nullptr;
    const Template* RayAmbush = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
