#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The yeti: strolls until it sees the hero, then runs it down to claw, flail or pound, sometimes twice in a row.
class YetiCont final : public WalkingEnemy {
public:
    enum Attack { kClaws = 1, kFlail, kPound };

    YetiCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// The frame at which the first attack of a combo may chain a different one.
    void ATTACK_COMBO();

    const Template* YetiAttackDust = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
