#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The skeleton swordsman: slashes, lunges and leaps back out of reach, in short combos.
class SkeletonCont final : public WalkingEnemy {
public:
    enum Attack { kSlash = 1, kLunge, kBackJump };

    SkeletonCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// The frame of a slash or a lunge at which the first attack of a combo may chain another.
    void ATTACK_COMBO();

    const Sound* RollSound = nullptr;

private:
    void ChooseAttack() override;
    void BeginAttack() override;
    void Land() override;
};

}  // namespace ember
