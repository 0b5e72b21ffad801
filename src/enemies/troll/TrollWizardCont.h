#pragma once

#include "enemies/troll/TrollBoss.h"

namespace ember {

class TrollPriestCont;

/// The leader of the swamp's bosses: he chooses every attack for both, and starts and ends the fight.
class TrollWizardCont final : public TrollBoss {
public:
    TrollWizardCont();
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;

    /// Also gives the camera back to the hero.
    void AGR() override;
    void ATTACK_ACTION(int Number) override;
    /// Sends the hunt, if it runs, to its last clip.
    void ATTACK_1_END();

    /// Inactive until the wizard starts.
    Ref<TrollPriestCont> TrollPriest;
    /// What he drops at the hero during the hunt, and the seconds between two.
    const Template* Exp = nullptr;
    float Attack_1_SpawnExpCycle = 0;
    /// His side of `kArenaBlast`, `kFar` and `kBarrage`.
    const Template* Exp_2 = nullptr;
    const Template* Exp_4_Spawner = nullptr;
    const Template* Ray = nullptr;

    /// The drops run.
    bool Attack_1_ExpSpawns = false;

private:
    EnemyController& partner() const override;
    void ChooseAttack() override;
    void BeginAttack() override;
    void DropAttack() override;
    void Resume(int endedAttack) override;

    void RollAttack();
    void RunDrops(bool running);
    void DropExplosions();
    void CastRays() const;

    float dropTimer_ = 0;
};

}  // namespace ember
