#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The troll warrior: springs at the hero to split the ground, or sets two axes whirling about itself.
class TrollWarriorCont final : public WalkingEnemy {
public:
    enum Attack { kSlam = 1, kAxeSpin };

    TrollWarriorCont();
    static void Describe(Description& type);
    void OnFrame() override;

    void ATTACK_ACTION(int Number) override;

    const Template* Exp = nullptr;
    /// They must end by themselves: it starts no attack while they last.
    const Template* Axes = nullptr;
    const Sound* JumpSound = nullptr;
    Ref<Object> CurrentAxes;

private:
    void ChooseAttack() override;
    void Fall() override;
};

}  // namespace ember
