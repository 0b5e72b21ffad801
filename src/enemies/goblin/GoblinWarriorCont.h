#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The goblin warrior: slashes, throws its axe and rolls about, in combos of up to three.
class GoblinWarriorCont final : public WalkingEnemy {
public:
    enum Attack { kSlash = 1, kAxe, kRoll };

    GoblinWarriorCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// The frame of an action at which it may chain another.
    void ATTACK_COMBO();

    const Template* SwordDust = nullptr;
    const Template* Axe = nullptr;
    const Sound* RollSound = nullptr;

private:
    void ChooseAttack() override;
    void BeginAttack() override;

    void Tumble();
};

}  // namespace ember
