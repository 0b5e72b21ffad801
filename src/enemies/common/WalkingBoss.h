#pragma once

#include <limits>

#include "enemies/common/BossEnemy.h"
#include "enemies/common/Legs.h"

namespace ember {

/// The `stopHeight` of a boss's gait: it never minds how high the hero is.
inline constexpr Range kAnyHeight{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

/// A boss that chases the hero on foot.
class WalkingBoss : public BossEnemy {
public:
    static void Describe(Description& type) {
        BossEnemy::Describe(type);
        DescribeWalking(type);
    }

    Legs legs;

protected:
    /// `traits` and `gait` must outlive it.
    WalkingBoss(const BossTraits& traits, const Gait& gait) : BossEnemy(traits), legs(gait) {}

    void Engage() override { legs.Run(*this, RunType::Forward); }
    void Chase() override {
        legs.Decide(*this);
        ChooseAttack();
        legs.LosePatience(*this);
    }
    void Move() override { legs.Move(*this); }
    void Resume(int /*endedAttack*/) override { legs.RollBackRun(*this); }
};

}  // namespace ember
