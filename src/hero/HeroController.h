#pragma once

#include <array>

#include "hero/SpellCaster.h"
#include "hero/TextPlaces.h"
#include "hero/TimedFlag.h"

namespace ember {

class AnimationMachine;
class Body;
class CanvasScript;
class HeroDamageTaken;
class HeroStats;
class Label;
class Particles;
class SoundSource;

/// The values of the hero's animation real "AttackType".
enum class MainSpell { Fire, Ice, Lightning, Wind };

/// The values of the hero's animation real "SkillType".
enum class Skill {
    Heal,
    FireTrails,
    Armageddon,
    IcePursuers,
    IceFlurry,
    LightningJump,
    LightningExplosion,
    WindBlades,
    TornadoForm,
    ReflectiveShield,
    ShadowClone,
    ReturnAura,
    AttackSpeed,
};

/// How a hit throws the hero; backwards is away from the way it faces.
enum class StaggerKind { Backwards, Forwards, AirBackwards, AirForwards, Shock };

/// The player's character: its state, its input and its camera, and the templates and sounds that the rest of the
/// game borrows from it.
class HeroController final : public SpellCaster {
public:
    /// What `ACTION_END` ends.
    enum Action { kDash, kAttack, kLandingLock, kSkill, kDrop };
    /// The frames that clips mark with `ACTION_EVENT`.
    enum Event {
        kDashCoast,
        kDashStop,
        kDashBurst,
        kComboWindow,
        kCast,
        kSkillStart,
        kSkillFinish,
        kSkillBlast,
        kSkillSilentBlast,
        kDropPush,
        kHeal,
    };
    /// The button of `SKILL_USE` that follows the two slots.
    static constexpr int kHealButton = 3;
    /// From the feet to the centre.
    static constexpr Vec3 kHalfHeight{0, 6, 0};

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    // Services: HeroController.cpp.

    void SoundPlay(const Sound* clip);
    /// Spawns, and links every `HeroHitbox` and `EnemyHitbox` of the copy to the hero.
    Object& SpawnAttack(const Template* source, Vec3 at, Quat rotation = kNoRotation);
    /// Floats "-" and the rounded amount up from a place.
    void ShowDamage(float amount, Vec3 at);
    /// Floats "+" and the rounded amount up from a place.
    void ShowHealing(float amount, Vec3 at);
    /// Adds gold, with its floating text, its sound and an effect at `effectAt`.
    void CreditGold(float amount, Vec3 effectAt);
    /// Shakes the camera, in place of any shake that runs.
    void CAMSHAKE(float Strong, float Time);
    /// Cancels what the hero is doing, but for what the flags spare.
    void STOP_ACTION(bool NoAttackStop, bool NoJumpAccelerationStop);
    /// On the ground only.
    void STOP_VELOCITY();
    /// Writes the heals that are left into the HUD.
    void ShowHeals();
    Vec3 center() const { return centerHero->position(); }

    // Moving: HeroMovement.cpp.

    void RightMove();
    void RightMoveOff() { RunRight = false; }
    void LeftMove();
    void LeftMoveOff() { RunLeft = false; }
    /// Drops through a platform if down is held; otherwise jumps, from the ground or once from the air.
    void JUMP_ON();
    /// Ends the jump's hold, so that gravity takes over.
    void JUMP_OFF();
    /// Refuses jumps for a moment: the press that closes a menu isn't one.
    void JUMPCD() { jumpCD.Start(); }
    void JUMP_TO_FLY();
    void DASH_ACTION();
    void PLATFORM_DOWN();
    /// The crouch after a hard landing, in which the hero can't run.
    void SNEAK_LOCK();
    void STEP_SOUND();
    void ON_GROUND_TRIGGER_ON() { OnGroundTrigger->SetActive(true); }
    void ON_GROUND_TRIGGER_OFF() { OnGroundTrigger->SetActive(false); }

    // Acting: HeroActions.cpp.

    /// Starts a cast of the main spell, or chains one in the combo window.
    void ATTACK_ACTION();
    /// Ends the attack if it is the beam, which lasts while its button is held.
    void ATTACK_LIGHTNING_OFF();
    /// Starts the spell of slot 1 or 2, or the heal.
    void SKILL_USE(int ButtonNumber);
    /// A clip has reached an `Event`.
    void ACTION_EVENT(int number);
    /// Ends an `Action`, if it runs.
    void ACTION_END(int number);
    /// Works out the speed factors from frostbite and the attack-speed spell, and tells the clips.
    void RefreshSpeeds();
    MainSpell mainSpell() const;
    Skill skill() const;

    // Being hurt: HeroStagger.cpp.

    /// Throws the hero back or, if it is dead, starts its death.
    void STAGGER(StaggerKind staggType, float pushX, float pushY);
    void STAGGER_END();
    void STAGGER_END_BUG() { STOP_ACTION(false, false); }
    void GAME_OVER();
    /// Plays one of the hit cries.
    void Cry();

    // The hero's parts and neighbours. `RB`, `Anim`, `HS` and `CANV` are valid from the scene's first hook on.
    Ref<Body> RB;
    Ref<AnimationMachine> Anim;
    Ref<HeroStats> HS;
    Ref<CanvasScript> CANV;
    Ref<Object> centerHero;
    Ref<Object> OnGroundTrigger;
    Ref<HeroDamageTaken> DamageTakenObj;
    Ref<Object> HeroShadow;
    Ref<Object> MagicShield;
    Ref<Object> ElementalDash;
    Ref<Object> DashEffectExpSpawn;

    // The camera.
    /// The rig, the machine that shakes it and the source of the level's music.
    Ref<Object> camParent;
    Ref<AnimationMachine> camAnimator;
    Ref<SoundSource> music;
    /// The point that the rig follows.
    Ref<Object> camFollowObject;
    bool camFollowOnHero = true;
    float camFollowSpeed = 12;
    TimedFlag camShake;
    float camShakeDuration = 0;

    // The level.
    bool isHeroControl = true;
    bool InHub = false;
    /// The hero runs in from the left, up to `StartPosX`.
    bool StartRun = false;
    bool EndRun = false;
    float StartPosX = 0;
    bool BossLevel = false;
    Ref<Object> Boss;
    /// Has been hit in this level.
    bool DamageOnLevel = false;

    // Running and jumping.
    float speed = 55;
    float speedMultiplier = 1;
    bool RunRight = false;
    bool RunLeft = false;
    bool OnGround = true;
    /// The one-way platform underfoot, if any.
    Ref<Object> currentPlatform;
    float jumpForce = 80;
    float startGravity = 1;
    /// The jump's hold: the hero rises at `jumpForce`.
    TimedFlag jumpAcceleration;
    /// The grace after an edge, in which a jump still counts as one from the ground.
    TimedFlag JumpPillow;
    TimedFlag jumpCD;
    /// The air jump is used.
    bool doubleJump = false;
    bool JumpDuringAttack = false;
    /// The latest downward velocity in the air.
    float Magnitude = 0;
    bool PlatformDown = false;
    bool SneakLock = false;

    // Dashing.
    float DashForce = 0;
    bool Dash = false;
    bool DashForcing = false;
    /// One dash, and a second, have been made since the hero left the ground or jumped.
    bool DashOnJump = false;
    bool DashOnJump_2 = false;
    TimedFlag DashCooldown;

    // Acting.
    /// An action holds the hero: it can't run or start another.
    bool LockAnim = false;
    bool Attack = false;
    bool AttackCanCombo = false;
    /// A chained attack has begun, which the end of the clip before it mustn't end.
    bool AttackComboStart = false;
    bool SecondAttack = false;
    float AttackSpeedMultiplier = 1;
    bool SkillUse = false;
    int HealNumber = 0;
    int MaxHealNumber = 6;
    int MaxHealNumberEasy = 10;

    // Being hurt.
    /// Hits are ignored.
    bool IFrames = false;
    bool Stagger = false;
    StaggerKind staggerType = StaggerKind::Backwards;
    /// The safety that follows a hit.
    TimedFlag staggerCooldown;
    float staggerCooldownDuration = 1;
    /// Shows the safety: its bool "Safe".
    Ref<AnimationMachine> blink;
    bool Dead = false;
    bool DeadOnGround = false;

    // Effects, many of which enemies borrow.
    const Template* DashEffectExp = nullptr;
    const Template* GroundingDust = nullptr;
    const Template* SneakLockDust = nullptr;
    const Template* DeadDust = nullptr;
    const Template* StaggerEffect = nullptr;
    const Template* MagicShieldDamageEffect = nullptr;
    const Template* MagicShieldDestrEffect = nullptr;
    const Template* ReflectiveShieldParry = nullptr;
    const Template* BurningDamageEffect = nullptr;
    const Template* EnemyFreezingEffect = nullptr;
    const Template* EnemyShockEffect = nullptr;
    const Template* EnemyWindinessEffect = nullptr;
    const Template* EnemyHealEffect = nullptr;
    const Template* GoldLittle = nullptr;
    const Template* GoldMedium = nullptr;
    const Template* GoldBig = nullptr;
    const Template* GoldGetEffect = nullptr;
    const Template* DmgText = nullptr;
    const Template* GoldText = nullptr;
    const Template* EmptyObject = nullptr;

    const Sound* JumpSound = nullptr;
    const Sound* DashSound = nullptr;
    const Sound* GroundingSound = nullptr;
    const Sound* GroundingSneakLockSound = nullptr;
    const Sound* GoldGetSound = nullptr;
    const Sound* GameOverSound = nullptr;
    const Sound* SecretWallOpen = nullptr;
    const Sound* MagicShieldBlockSound = nullptr;
    const Sound* MagicWhoosh = nullptr;
    const Sound* DeadDustSound = nullptr;
    std::array<const Sound*, 3> StepSound{};
    std::array<const Sound*, 3> StaggerSound{};

    // The beam.
    const Template* Lightning = nullptr;
    const Template* LightningBig = nullptr;
    Ref<Object> CurrentLightning;

    // The skill slots. The shop sets the durations and the multiplier.
    std::array<bool, 2> SkillCooldown{};
    std::array<float, 2> SkillCooldownDuration{};
    float SkiilCooldownMultiplier = 1;

    // Spells that run on.
    TimedSpell Healbuff, FireTrails, Armageddon, IceFlurry, WindBlades, ReflectiveShield, AttackSpeed;
    bool LightningJump = false;
    /// Where the flurry was cast, and which way it blows.
    Vec3 IceSpikeFlurrySpawn{};
    bool IceFlurryRight = false;
    /// The pursuers that still wait over the hero's head.
    std::array<Ref<Object>, 5> CurrentIcePursuer;
    Ref<Object> CurrentReturnAura;
    /// What an enemy takes when it attacks inside the aura.
    float ReturnAuraDamage = 60;

    // What the spells show on the hero. A buff's particles always flow, and are seen or not by their colour.
    Ref<Object> ReflectiveShieldObj;
    Ref<Object> FootFire_R, FootFire_L, KolenoFire_R, KolenoFire_L;
    Ref<Particles> HealbuffEffect, WindBladesEffect, WindBladesEffect_2, AttackSpeedEffect;
    Color HealbuffColorOn, HealbuffColorOff;

    // What the spells make.
    const Template* HealEffect = nullptr;
    const Template* FireDamageEffect = nullptr;
    const Template* FireTrail = nullptr;
    const Template* Meteorit = nullptr;
    const Template* IcePursuer = nullptr;
    const Template* IceSpikeFlurry = nullptr;
    const Template* LightningJumpExp = nullptr;
    const Template* LightningExplosion = nullptr;
    const Template* WindBlade = nullptr;
    const Template* TornadoSpawnEffect = nullptr;
    const Template* ReflectiveShieldDestroy = nullptr;
    const Template* ShadowClone = nullptr;
    const Template* ReturnAura = nullptr;
    const Template* ReturnAuraDamageEffect = nullptr;
    const Template* AttackSpeedUseEffect = nullptr;

    const Sound* HealUseSound = nullptr;
    const Sound* IceFlurrySpawnSound = nullptr;
    const Sound* LightningJumpSound = nullptr;
    const Sound* AttackSpeedBuffSound = nullptr;

private:
    static void DescribeEffects(Description& type);
    static void DescribeOperations(Description& type);
    void ShowLocomotion();
    void EndRunIn();
    void OfferDrop();
    void ReadRunAxis();
    void ReadButtons();
    void FollowCamera();
    Label& FloatText(const Template* source, Vec3 at);

    // HeroMovement.cpp
    /// The player controls a living hero that no action holds.
    bool Free() const { return isHeroControl && !Dead && !LockAnim; }
    bool Casting() const { return Attack || SkillUse; }
    bool CanRun() const;
    bool CanDrop() const;
    /// Whether there is any mana; if not, tells the player.
    bool CheckMana();
    void Run();
    void FaceHeldDirection();
    void Jump(bool fromAir);
    void KeepJump();
    void ForceDash();
    void KeepDash();
    void KeepLanding();

    // HeroActions.cpp
    void ShowCastingStance();
    void DashEvent(int number);
    void EndDash();

    // HeroStagger.cpp
    void SetStaggerKind(StaggerKind kind);
    void LandStagger();
    void KeepStagger();

    // The main spells: HeroSpells.cpp.
    static void DescribeSpells(Description& type);
    Object& Launch(const Template* attack, Vec3 at, Quat facing) override { return SpawnAttack(attack, at, facing); }
    void CastMainSpell();
    void CastBeam();
    void KeepBeam();
    void PaceBeam();

    // The additional spells and the heal: HeroSlotSpells.cpp.
    /// The part of `ACTION_EVENT` that runs during a skill.
    void SkillEvent(int number);
    void StartSpell();
    void FinishSpell();
    void ChargeSlots();
    void Heal();
    void StartFireTrails();
    void SummonPursuers();
    void StartIceFlurry();
    void StartLightningJump();
    void StartWindBlades();
    void StartTornadoForm();
    void SummonClone();
    void StartAttackSpeed();
    Object& LightningBlast();
    /// Sends the hero straight ahead at a multiple of `DashForce`.
    void Propel(float factor);
    static void Silence(const Object& effect);
    Skill SlotSpell(int slot) const;

    // Spells that run on: HeroUpkeep.cpp.
    void KeepSpells();
    void KeepFireTrails();
    void KeepArmageddon();
    void HoldPursuers();
    void KeepIceFlurry();
    void KeepWindBlades();
    void CoolSlot(int slot);
    void ShowLegFlames(bool shown);
    void ShowReflectiveShield(bool shown);

    TextPlaces textPlaces_;
    // The axis, not an on-screen button, holds `RunRight` or `RunLeft`.
    bool rST_ = false;
    bool lST_ = false;
};

}  // namespace ember
