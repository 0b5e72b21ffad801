#pragma once

#include "enemies/common/BossEnemy.h"
#include "enemies/common/Steering.h"

namespace ember {

class CeilingLaser;

/// The demon lord, the last boss. It flies, and turns its whole arena on the hero.
class DemonBossCont final : public BossEnemy {
public:
    enum Attack { kFireSweeps = 1, kFireballSweep, kSlam, kVolcanoes, kBeam, kFloorLasers };
    /// The frames that their clips mark with `ATTACK_ACTION`. Below `kCeilingLaser` are the volcanoes, from 0.
    enum FireSweepEvent { kPassOver, kSweepsOver, kDropFire };
    enum VolcanoEvent { kCeilingLaser = 5 };
    enum FloorLaserEvent { kLowLaser, kBeamRow };

    DemonBossCont();
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;

    Steering steering;
    /// The clips' own speed: forward in the sweeps, upward in the slam and behind the beam.
    float AnimationFloat = 0;
    const Template* FireExp = nullptr;
    const Template* VolcanoFireball = nullptr;
    const Template* Attack_3_Exp = nullptr;
    const Template* Attack_3_ExpSpawner = nullptr;
    std::array<Ref<AnimationMachine>, kCeilingLaser> VolcanoObj;
    Ref<CeilingLaser> CeilingLaserObj;
    Ref<AnimationMachine> Attack_5_Laser;
    const Template* Laser_1 = nullptr;
    const Template* Laser_2 = nullptr;

private:
    void Engage() override;
    void Chase() override;
    void Move() override { steering.Pursue(*this); }
    void ChooseAttack() override;
    void BeginAttack() override;
    void DropAttack() override;
    /// The slam's landing.
    bool HasFinale() const override { return attack == kSlam; }
    void Land() override;
    void Gild(Object& coin, bool replay) const override;

    bool Sweeping() const { return attack == kFireSweeps || attack == kFireballSweep; }
    void Approach();
    void Sink();
    void FireSweep(int event);
    void ThrowFireball();
    void Erupt(int event);
    void RaiseLasers(int event);

    /// It is on its way to the start of a sweep.
    bool approaching_ = false;
    /// The passes of the fire sweeps that are over.
    int passes_ = 0;
};

}  // namespace ember
