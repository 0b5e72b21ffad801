#pragma once

#include "enemies/troll/TrollBoss.h"

namespace ember {

class TrollWizardCont;

/// The wizard's partner, who attacks only when told to. In the hunt he appears beside the hero and dashes, three times.
class TrollPriestCont final : public TrollBoss {
public:
    TrollPriestCont();
    static void Describe(Description& type);
    void OnFrame() override;

    /// Starts his side of the wizard's attack, unless a shock or a wind holds him.
    void Obey(int order);
    void ATTACK_ACTION(int Number) override;

    Ref<TrollWizardCont> TrollWizard;
    float Attack_1_DashVelocity = 0;
    /// His side of `kArenaBlast`.
    const Template* Exp_3 = nullptr;
    /// The missile of `kFar` and `kBarrage`.
    const Template* Missile_2 = nullptr;
    /// In `kFar` the first looks at the hero, and the missile is turned like the second.
    Ref<Object> SpawnPos_2, MissileRot;

    /// A dash runs.
    bool Attack_1_Dash = false;

private:
    EnemyController& partner() const override;
    void ChooseAttack() override;
    void BeginAttack() override;
    void DropAttack() override;
    void Resume(int endedAttack) override;

    void Teleport();
    void Dash();
    void StopDash();
    void ShootAtHero() const;

    float dashTimer_ = 0;
    /// The stages of the hunt that its dashes have begun, after the first.
    int huntStage_ = 0;
};

}  // namespace ember
