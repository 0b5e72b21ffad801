#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The demon assassin: leaps through the hero, or lunges, jumps and dives. Either attack ends only once it has landed.
class DemonAssassinCont final : public WalkingEnemy {
public:
    enum Attack { kLeap = 1, kLungeAndDive };
    /// The frames that their clips mark with `ATTACK_ACTION`.
    enum LeapEvent { kTakeOff, kAloft };
    enum DiveEvent { kLunge, kJump, kDive };

    DemonAssassinCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    const Sound* JumpSound = nullptr;

private:
    void ChooseAttack() override;
    bool HasFinale() const override { return attack == kLeap || attack == kLungeAndDive; }
    void Spring(float forward, float upward);
    void AwaitLanding();
};

}  // namespace ember
