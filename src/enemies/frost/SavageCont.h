#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The savage: keeps its distance, and throws its spear or a bouncing boulder of ice.
class SavageCont final : public WalkingEnemy {
public:
    enum Attack { kSpear = 1, kBoulder };

    SavageCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;

    /// Where the boulder appears.
    Ref<Object> SpawnPos_2;
    const Template* Spear = nullptr;
    const Template* IceBoulder = nullptr;
    /// Shows where the boulder is about to appear.
    const Template* IceBoulderDestrEffect = nullptr;

private:
    void ChooseAttack() override;
    void BeginAttack() override;
    /// Tells the spear's clip how far to throw.
    void Aim();
};

}  // namespace ember
