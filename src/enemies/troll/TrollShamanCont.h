#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The troll shaman: hangs balls of lightning over the hero, or calls strikes down on both sides of itself.
class TrollShamanCont final : public WalkingEnemy {
public:
    enum Attack { kBalls = 1, kStrikes };

    TrollShamanCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    const Template* Lightningball = nullptr;
    const Template* LightningballSpawnEffect = nullptr;
    const Template* Lightning = nullptr;
    const Template* StaffEffect = nullptr;

private:
    void ChooseAttack() override;

    void HangBall(Vec2 fromHero) const;
    void StrikeBothSides(float distance) const;
};

}  // namespace ember
