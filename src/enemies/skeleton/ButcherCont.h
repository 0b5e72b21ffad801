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
    /// The leap ends with the slam that follows its landing.
    bool MayEnd() const override { return attack != kLeap || leap == Leap::Landed; }
};

}  // namespace ember
