#pragma once

#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/scene/Component.h"

namespace ember {

class AnimationMachine;
class Body;
class EnemyStats;
class HeroController;
class HeroStats;
class SoundSource;

/// What every enemy and boss does: it takes aggro, moves freely while it waits, and attacks when the wait is over,
/// until a hit interrupts or kills it. The clips time its attacks by calling back.
///
/// A kind derives from `WalkingEnemy`, `FlyingEnemy`, `BossEnemy` or `WalkingBoss`, and adds its numbers and attacks.
class EnemyController : public Component {
public:
    /// How far the running attack has come through the air.
    enum class Leap { None, Airborne, Landed };

    static void Describe(Description& type);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnVolumeStay(Object& other) override { Sense(other, true); }
    void OnVolumeLeave(Object& other) override { Sense(other, false); }

    /// Takes aggro, once.
    virtual void AGR();
    /// After a hit: dies if its health is gone, and otherwise takes aggro and yields to a new shock or windiness.
    virtual void DMG(bool shock, bool windiness);
    /// Faces the hero and starts an attack. They are numbered from 1.
    void ATTACK(int Number);
    /// The attack's clip has reached a marked frame.
    virtual void ATTACK_ACTION(int /*Number*/) {}
    /// Returns to the free phase, if an attack runs and isn't short of its finale.
    void ATTACK_END();
    /// Cancels the attack or the shock, and leaves the enemy standing.
    void STOP_ACTION();
    /// Returns to the free phase with the wait already over.
    void SHOCK_END();
    /// Only on the ground.
    virtual void STOP_VELOCITY();
    /// The price of attacking from inside the hero's return aura.
    void RETURN_AURA_DAMAGE();
    void ON_GROUND_TRIGGER_ON();
    virtual void STEP_SOUND();
    void SOUND_PLAY(const Sound* clip);

    /// Faces the hero.
    virtual void rot();
    void Face(bool right);
    /// A frame of the free phase's turn, which follows a moment after the hero has crossed over.
    void TurnAfterDelay();
    /// 1 facing right, -1 facing left.
    float direction() const { return rotateRight ? 1.f : -1.f; }
    /// Refreshes `rangeToHero` and `heightToHero`, as each frame of the free phase does.
    void Measure();
    /// From the enemy to the hero, as they stand now.
    Vec2 ToHero() const;
    bool AtWallAhead() const { return rotateRight ? R_Wall : L_Wall; }
    /// It has waited for this many times its wait.
    bool Waited(float times) const { return cooldownTimer >= times * cooldownDuration; }
    /// How far a speed carries it in this step or frame, frozen or not.
    float Stride(float pace) const;

    Ref<EnemyStats> ES;
    Ref<HeroController> HC;
    Ref<HeroStats> HS;
    Ref<AnimationMachine> ANIM;
    Ref<Body> RB;
    Ref<SoundSource> SOUNDSOURCE;
    /// Where its attacks appear.
    Ref<Object> SpawnPos;

    float speed = 0;
    /// How far from the hero it likes to stay.
    float RunStopRange = 0;
    float MeleeAttackRange = 0;
    /// The attack band: beyond the first, and up to the second.
    float MinAttackRange = 0, MaxAttackRange = 0;

    bool Agr = false;
    bool Dead = false;
    bool rotateRight = true;
    /// The free phase, in which it moves by itself and its wait runs.
    bool cooldown = false;
    float cooldownTimer = 0;
    /// The wait before the next attack, and the bounds between which it is drawn.
    float cooldownDuration = 0, cooldownDurationMin = 0, cooldownDurationMax = 0;
    float rangeToHero = 0, heightToHero = 0;

    /// The number of the attack that runs, or 0.
    int attack = 0;
    /// Set it to `Airborne` once an attack has left the ground, and `Land` is called when it is back.
    Leap leap = Leap::None;
    /// The attack's place in its combo, from 1.
    int ComboNumber = 0;

    /// The volumes that it stands in.
    bool InReturnAura = false, R_Wall = false, L_Wall = false, BackRunWall = false;
    /// Kept by its ground sensor. Without one it stays set.
    bool OnGround = true;
    Ref<Object> OnGroundTrigger;
    const Template* OnGroundSmoke = nullptr;
    Ref<Object> Shadow;
    Ref<SoundSource> StepSoundSource;
    std::array<const Sound*, 3> StepSound{};

protected:
    /// An attack that a roll of `from` or more chains. If it `reopens` the combo, it can chain another in its turn.
    struct FollowUp {
        int from;
        int attack;
        bool reopens = false;
    };

    /// Among the choices of a `Pick`.
    static constexpr int kNoAttack = 0;

    /// The fields and operations of those that go on foot.
    static void DescribeWalking(Description& type);

    // A way of living fills these in.

    /// Aggro has been taken.
    virtual void Engage() = 0;
    /// A frame of the free phase, which includes a `ChooseAttack`.
    virtual void Chase() = 0;
    /// A fixed step of the free phase.
    virtual void Move() = 0;
    /// An attack has run to its end, and the next wait has been drawn.
    virtual void Resume(int /*endedAttack*/) {}
    virtual void Die() = 0;

    // A kind fills in the first of these, and the others if it must.

    /// Starts an attack if the time and the place are right.
    virtual void ChooseAttack() = 0;
    /// Sets up the `attack` that has just been chosen.
    virtual void BeginAttack() { Strike(AttackPose()); }
    /// Forgets the attack, however it has ended. An override calls its base's.
    virtual void DropAttack();
    /// The leap has landed, which begins its finale if it has one: raises dust and goes on to the pose "Attack_N_1".
    virtual void Land();
    /// Whether the running `attack` goes on past its first clip to a finale, which alone may end it: a leap whose
    /// landing begins it, or a longer move that calls `BeginFinale`. Until then `ATTACK_END` leaves it alone. Any other
    /// attack, a leap in the air too, ends at the first `ATTACK_END`.
    virtual bool HasFinale() const { return false; }

    // For choosing.

    /// It is in the free phase, and no wind drives it.
    bool ReadyToStrike() const;
    /// Also, it isn't falling, and the hero is at such a height.
    bool ReadyToStrike(Range heights) const { return ReadyToStrike() && OnGround && heights.Contains(heightToHero); }
    bool HeroWithin(float range) const { return std::abs(rangeToHero) <= range; }
    bool HeroInMelee() const { return HeroWithin(MeleeAttackRange); }
    bool HeroInBand() const { return !HeroWithin(MinAttackRange) && HeroWithin(MaxAttackRange); }
    /// A roll from 1 to 100.
    int Percent() const { return random().Integer(1, 101); }
    /// One of the choices, by a roll from 1 to their number.
    int Pick(std::initializer_list<int> choices) const;
    void NewWait();
    void OpenCombo(int Number);
    /// Replaces the running attack by the next of its combo.
    void Chain(int Number);
    /// Chains the last of the follow-ups whose `from` a `Percent` reaches, if any.
    void ChainByRoll(std::initializer_list<FollowUp> followUps);

    // For attacking.

    /// "Attack_N".
    Name AttackPose() const { return Name("Attack_") + attack; }
    /// Raises this animation bool, or none, in place of the attack's last.
    void ShowAttack(Name pose);
    /// `ShowAttack` for the start of an attack that the return aura punishes, which may kill.
    void Strike(Name pose);
    /// `ShowAttack` for the start of the running attack's finale.
    void BeginFinale(Name pose);
    /// How far the hero is in front of it now; negative if behind.
    float Ahead() const { return ToHero().x * direction(); }
    /// Sets its velocity. Frost slows the forward part.
    void Lunge(float forward, float upward = 0);
    Object& SpawnAttack(const Template* source, Vec3 at, Quat turned = kNoRotation) const;
    /// At a point, facing as the enemy does.
    Object& SpawnAttack(const Template* source, const Object* point) const;
    /// At a point, facing as the point does.
    Object& SpawnAlong(const Template* source, const Object* point) const;
    /// At a point, facing as the enemy does, with a velocity in the world's axes and a spin in degrees a second.
    Object& Throw(const Template* source, const Object* point, Vec2 velocity, float spin = 0) const;
    /// Shows a missile's `DestrEffect` at a point, as the flash of its launch, facing as the enemy does.
    void Flash(const Template* missile, const Object* point) const { Flash(missile, point->position(), rotation()); }
    void Flash(const Template* missile, Vec3 at, Quat turned) const;

    /// Enters the free phase with aggro.
    void TakeAggro();
    /// Call it each frame: true once `delay` has passed since the hero got behind one who heads that way.
    bool TurnIsDue(float heading, float delay);

    /// How long the pending turn has waited.
    float rotateTimer = 0;

private:
    void Sense(const Object& volume, bool inside);
    void LeaveFreePhase();
    bool MayEnd() const { return inFinale_ || !HasFinale(); }

    Name pose_;
    bool inFinale_ = false;
    bool rotateReady_ = false;
};

}  // namespace ember
