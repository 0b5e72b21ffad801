#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The troll spearman: hurls itself at the hero behind its spear.
class TrollSpearmanCont final : public WalkingEnemy {
public:
    enum Attack { kThrust = 1, kLeapingLunge };

    TrollSpearmanCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    const Sound* JumpSound = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
