#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The necromancer: keeps its distance, looses homing skulls, rains bones, and heals its own side once it is hurt.
class NecromancerCont final : public WalkingEnemy {
public:
    enum Attack { kVolley = 1, kFallingRow, kHeal };

    NecromancerCont();
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;

    /// In the falling row, `Number` is the missile's place, from 0 to 6.
    void ATTACK_ACTION(int Number) override;

    /// The homing missile, and the falling one.
    const Template* NecromancerMissile = nullptr;
    const Template* NecromancerMissile_2 = nullptr;
    const Template* NecromancerHeal = nullptr;

private:
    void ChooseAttack() override;
    bool Hurt() const;
    void LooseVolley() const;
    void DropMissile(int place) const;
};

}  // namespace ember
