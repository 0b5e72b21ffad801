#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The troll archer: shoots fans of arrows, calls more down from the sky, and leaps away from a hero who comes near.
class TrollArcherCont final : public WalkingEnemy {
public:
    enum Attack { kVolley = 1, kSkyArrows, kBackJump };

    TrollArcherCont();
    static void Describe(Description& type);

    void ATTACK_ACTION(int Number) override;
    /// The volley with which it emerges.
    void AMBUSH_ARROWS();

    /// With `SpawnPos`, the fan of points along which it shoots. The small volley uses the first three.
    Ref<Object> SpawnPos_2, SpawnPos_3, SpawnPos_4, SpawnPos_5;
    const Template* Arrow = nullptr;
    /// The arrow of `kSkyArrows`.
    const Template* Arrow_2 = nullptr;
    const Sound* ArrowShotSound = nullptr;
    const Sound* MagicWhoosh = nullptr;
    const Sound* JumpSound = nullptr;

private:
    void ChooseAttack() override;

    void Shoot(const Template* arrow, size_t count);
    void CallSkyArrows();
    void JumpBack();
};

}  // namespace ember
