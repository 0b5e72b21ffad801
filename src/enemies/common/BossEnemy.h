#pragma once

#include "enemies/common/EnemyController.h"

namespace ember {

class EndLevelScript;

/// A shake of the camera.
struct Shake {
    float strength = 0;
    float seconds = 0;
};

/// The numbers that set one boss's sequence apart from the others'.
struct BossTraits {
    /// What it pays on standard, and on easy at the first win.
    int coins = 0;
    float easyCredit = 0;
    Shake payoutShake{1, 0.8f};
    Shake deathShake{1, 0.6f};
    /// A partner leaves the start of the fight, the soft phases and the end of the level to its leader.
    bool partner = false;
};

/// The sequence of a boss fight: intro, soft phases, death, payout, victory. How the boss moves is its own affair.
class BossEnemy : public EnemyController {
public:
    /// The height of every arena's floor.
    static constexpr float kArenaFloor = -200;

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;

    /// Also starts the fight: gives the player control, and brings in the music and the bar.
    void AGR() override;
    /// Also enters the soft phases that its health has come down to.
    void DMG(bool shock, bool windiness) override;
    /// In the air as well.
    void STOP_VELOCITY() override;
    virtual void CAM_ON_BOSS();
    void CAM_ON_HERO();
    /// Puts it on the arena's floor.
    void POS_Y_0();
    virtual void DEAD_CAM_SHAKE();
    void MONEY_SPAWN();
    void VICTORY();
    void END_LEVEL();

    /// From 1 to 4, rising with each quarter of its health that is gone.
    int SoftPhase = 1;
    /// What each soft phase takes off the bounds of the wait.
    float SoftPhaseCooldownMinus = 0;
    /// How far its drawing reaches above its feet, if it rises so far that the camera must rise to keep it below the
    /// bar; otherwise 0.
    float Height = 0;
    Ref<EndLevelScript> EndLevel;
    Ref<Object> Victory;

protected:
    /// `traits` must outlive it.
    explicit BossEnemy(const BossTraits& traits) : traits_(traits) {}

    void Die() override;
    /// Gives one of its gold pieces its worth, before the bonus for an unhurt hero.
    virtual void Gild(Object& coin, bool replay) const;

    void ShowBar(bool shown) const;
    /// Lengthens both bounds of the wait, and draws a new one.
    void ShiftWaits(float seconds);
    /// Sends an `EnemyDamageSpawner` from a place to the arena's wall on one side.
    void SendWave(const Template* spawner, Vec3 from, bool right) const;

private:
    void PlayMusic(bool playing) const;

    const BossTraits& traits_;
};

}  // namespace ember
