#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The butcher: hacks its way forward, lobs its hook, and leaps in to slam the ground.
class ButcherCont final : public WalkingEnemy {
public:
    enum Attack { kDoubleLunge = 1, kThrow, kLeap };

    ButcherCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    const Template* Missile = nullptr;

private:
    void ChooseAttack() override;
    /// The slam that follows the leap's landing.
    bool HasFinale() const override { return attack == kLeap; }
};

}  // namespace ember
