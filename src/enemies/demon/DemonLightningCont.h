#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The lightning demon: casts a sphere, scatters sparks to both sides, and dashes at a hero who is near.
class DemonLightningCont final : public WalkingEnemy {
public:
    enum Attack { kSphere = 1, kSparks, kBoltDash };

    DemonLightningCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    const Template* LightningSphere = nullptr;
    const Template* LightningSpark = nullptr;

private:
    void ChooseAttack() override;
    void ScatterSparks();
};

}  // namespace ember
