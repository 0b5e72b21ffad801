#pragma once

#include "enemies/common/WalkingBoss.h"

namespace ember {

/// The crypt's boss: a swordsman who chains his attacks, and turns the hero's own shadow against it.
class SkeletonKingCont final : public WalkingBoss {
public:
    enum Attack { kShadow = 1, kSpikeWave, kOnslaught, kTwinRays, kJump };

    SkeletonKingCont();
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnFrame() override;

    void ATTACK_ACTION(int Number) override;
    /// The frame of the wave, the onslaught or the jump's landing at which an open combo may go on.
    void ATTACK_COMBO();

    const Template* EnemyShadowClone = nullptr;
    /// Marks the hero while its shadow is being raised.
    Ref<Object> Attack_1_HeroEffect;
    const Template* Attack_2_MissileSpawner = nullptr;
    const Template* SwordDust = nullptr;
    const Template* Ray = nullptr;

private:
    void ChooseAttack() override;
    void Resume(int endedAttack) override;
    /// The slide that follows the jump's landing.
    bool HasFinale() const override { return attack == kJump; }

    void RaiseShadow() const;
    void CastRays() const;
    void JumpEvent(int event);
    /// What the hero's distance adds to the speed of a dash or a jump.
    float Reach() const;
};

}  // namespace ember
