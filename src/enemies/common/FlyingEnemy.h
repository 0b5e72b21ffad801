#pragma once

#include "enemies/common/RegularEnemy.h"
#include "enemies/common/Steering.h"

namespace ember {

/// The numbers that set one flying kind apart from the others.
struct FlyerTraits {
    /// How far above the hero's feet it hovers.
    float hoverHeight = 0;
    /// It attacks only if the hero is at such a height.
    Range attackHeight{-8, 8};
    AmbushTraits ambush;
    Loot loot;
};

/// A regular enemy on the wing. It is asked to choose an attack only when its wait is over and the hero is in reach.
class FlyingEnemy : public RegularEnemy {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;

    Steering steering;
    float AttackRange = 0;

protected:
    /// `traits` must outlive it.
    explicit FlyingEnemy(const FlyerTraits& traits) : RegularEnemy(traits.loot, traits.ambush), traits_(traits) {}

    void Engage() override { steering.AimAtHero(*this); }
    void Chase() override;
    void Move() override { steering.Pursue(*this, traits_.hoverHeight); }
    void Resume(int endedAttack) override;
    void DropAttack() override;
    void Stroll() override { steering.Cruise(*this, speed); }
    /// It dies where it hangs.
    void Fall() override;

private:
    const FlyerTraits& traits_;
};

}  // namespace ember
