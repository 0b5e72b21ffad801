#pragma once

#include "enemies/common/WalkingEnemy.h"

namespace ember {

/// The goblin smasher: fires a fan of rockets, leaps to slam the ground, and rams.
class GoblinSmasherCont final : public WalkingEnemy {
public:
    enum Attack { kRockets = 1, kSlam, kRam };

    GoblinSmasherCont();
    static void Describe(Description& type);
    void OnFrame() override;
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;
    /// The blast at its feet, with which it comes out of the ground and lands from a slam.
    void AMBUSH_EXPLOSION();

    const Template* Rocket = nullptr;
    const Template* RocketShotEffect = nullptr;
    const Template* GroundingFireExp = nullptr;
    /// What it holds before it in a ram, and where.
    const Template* Attack_3_Hitbox = nullptr;
    Ref<Object> Attack_3_HitboxPos;
    const Sound* JumpSound = nullptr;
    const Sound* JumpSound_2 = nullptr;

private:
    void ChooseAttack() override;
    void DropAttack() override;
    void Land() override;

    void FireRockets();
    void SlamEvent(int event);
    void RamEvent(int event);
    bool RamIsOver() const;

    bool ramming_ = false;
    float ramTimer_ = 0;
    Ref<Object> ramHitbox_;
};

}  // namespace ember
