#pragma once

#include <span>
#include <vector>

#include "enemies/common/Steering.h"
#include "enemies/common/WalkingBoss.h"

namespace ember {

/// The mine's boss: a goblin in a walking machine that, once beaten, sheds its legs and fights on in the air.
class MechoGoblinCont final : public WalkingBoss {
public:
    /// Its attacks on foot, and those in the air. Each stage numbers its own from 1, as their clips do.
    enum WalkerAttack { kRocket = 1, kRocketRain, kBlade, kLunge };
    enum FlyerAttack { kSalvo = 1, kStrafingDrop, kOverhead, kBullets };
    /// On foot, and in the air.
    enum class Form { Walker = 1, Flyer };

    MechoGoblinCont();
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;
    void CAM_ON_BOSS() override;
    /// Also raises dust.
    void STEP_SOUND() override;
    /// The end of the transformation: leaves its parts behind, refills its health and flies.
    void TO_STAGE_2_END();
    /// Brings it back from inside a wall, where its gold would be out of reach.
    void CLEAR_OF_WALLS();

    Form Stage = Form::Walker;
    /// It has been beaten once.
    bool ToStage_2 = false;
    Steering steering;

    /// With `SpawnPos`, the muzzles: a rain comes from all five, and a salvo from the first three.
    Ref<Object> SpawnPos_2, SpawnPos_3, SpawnPos_4, SpawnPos_5;
    /// It strafes along this one's right axis.
    Ref<Object> Att_2_MoveObject;
    /// How fast it strafes during a salvo.
    float Attack_1_2_Speed = 0;
    const Template* Rocket = nullptr;
    const Template* RocketShostEffect = nullptr;
    const Template* BladeThrowEffect = nullptr;
    const Template* Bullet = nullptr;
    /// These fall at the pace of their machine's "Speed".
    const Template* RocketDown = nullptr;
    const Template* BulletDown = nullptr;
    std::vector<Ref<Object>> UnParentObjects;
    /// Where along the floor it may crash.
    Range CrashRange;

private:
    /// The stages of the overhead volley: it climbs above the hero, holds its place there, and hangs still once its
    /// rockets are away.
    enum class Overhead { Climbing, Holding, Hanging };

    bool flying() const { return Stage == Form::Flyer; }
    bool Running(WalkerAttack which) const { return !flying() && attack == which; }
    bool Running(FlyerAttack which) const { return flying() && attack == which; }
    void Chase() override;
    void Move() override;
    void ChooseAttack() override;
    void BeginAttack() override;
    void DropAttack() override;
    void Die() override;

    void KeepOverhead();
    void WalkerEvent();
    void FlyerEvent(int event);
    /// Drops a missile from each of the first muzzles, at a pace within that muzzle's range.
    void Rain(const Template* missile, std::span<const Range> paces) const;
    /// Flashes at the muzzles of a salvo, with the sound of one shot.
    void FlashSalvo() const;
    Object& FlashAt(const Object* muzzle) const;
    std::array<const Object*, 3> Salvo() const { return {SpawnPos, SpawnPos_2, SpawnPos_3}; }

    /// The strafing drop has stopped strafing, as it does at its first event.
    bool strafeOver_ = false;
    Overhead overhead_ = Overhead::Climbing;
};

}  // namespace ember
