#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The goblin sniper: shoots along the ground, and lobs grenades, which also reach a hero below it.
class GoblinSniperCont final : public WalkingEnemy {
public:
    enum Attack { kShot = 1, kGrenades };

    GoblinSniperCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    /// Where the shot's effect appears.
    Ref<Object> SpawnPos_2;
    const Template* Bullet = nullptr;
    const Template* BulletSpawnEffect = nullptr;
    const Template* Grenade = nullptr;

private:
    void ChooseAttack() override;
};

}  // namespace ember
