/*
 * Ties the hero together: it registers its fields and operations, sets up a level and drives the
 * hero from then on. OnStart places the camera and, outside the hub, begins a run-in that EndRunIn
 * finishes by handing over control or waking the boss. OnStep moves the hero and then the camera;
 * OnFrame updates the animation, timers and buttons. STOP_ACTION is the common reset that new
 * actions go through, and the last methods show sounds, attacks and floating texts.
 */
#include "hero/HeroController.h"

#include <fmt/core.h>

#include "enemies/common/EnemyHitbox.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hero/HeroDamageTaken.h"
#include "hero/HeroHitbox.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// Measured to the left of the place where the hero stands in the scene.
constexpr float kRunInLength = 125;
/// The camera rests while its target is no farther than this along an axis.
constexpr float kCameraSlack = 0.5f;
constexpr Color kHealingColor{0.45f, 1, 0.55f};

}  // namespace

void HeroController::Describe(Description& type) {
    using Hero = HeroController;
    // The four components that OnLoad and SoundPlay fetch from the hero's own object; the rest of
    // the class uses them without testing for null.
    type.Needs<Body>();
    type.Needs<AnimationMachine>();
    type.Needs<SoundSource>();
    type.Needs<HeroStats>();
    type.Links(&Hero::RB);
    type.Links(&Hero::Anim);
    type.Links(&Hero::HS);
    type.RequiredFields("canvasObject", &Hero::CANV, "camParent", &Hero::camParent, "camAnimator", &Hero::camAnimator,
                        "music", &Hero::music, "camFollowObject", &Hero::camFollowObject, "centerHero",
                        &Hero::centerHero, "OnGroundTrigger", &Hero::OnGroundTrigger, "DamageTakenObj",
                        &Hero::DamageTakenObj, "HeroShadow", &Hero::HeroShadow, "MagicShield", &Hero::MagicShield,
                        "ElementalDash", &Hero::ElementalDash, "blink", &Hero::blink, "DashEffectExpSpawn",
                        &Hero::DashEffectExpSpawn, "DashForce", &Hero::DashForce);
    type.Fields("isHeroControl", &Hero::isHeroControl, "camFollowOnHero", &Hero::camFollowOnHero, "camFollowSpeed",
                &Hero::camFollowSpeed, "speed", &Hero::speed, "jumpForce", &Hero::jumpForce, "MaxHealNumber",
                &Hero::MaxHealNumber, "MaxHealNumberEasy", &Hero::MaxHealNumberEasy, "staggerCooldownDuration",
                &Hero::staggerCooldownDuration);
    DescribeEffects(type);
    DescribeSpells(type);
    DescribeOperations(type);
}

void HeroController::DescribeEffects(Description& type) {
    using Hero = HeroController;
    type.RequiredFields(
        "DashEffectExp", &Hero::DashEffectExp, "GroundingDust", &Hero::GroundingDust, "SneakLockDust",
        &Hero::SneakLockDust, "DeadDust", &Hero::DeadDust, "StaggerEffect", &Hero::StaggerEffect,
        "MagicShieldDamageEffect", &Hero::MagicShieldDamageEffect, "MagicShieldDestrEffect",
        &Hero::MagicShieldDestrEffect, "ReflectiveShieldParry", &Hero::ReflectiveShieldParry, "BurningDamageEffect",
        &Hero::BurningDamageEffect, "EnemyFreezingEffect", &Hero::EnemyFreezingEffect, "EnemyShockEffect",
        &Hero::EnemyShockEffect, "EnemyWindinessEffect", &Hero::EnemyWindinessEffect, "EnemyHealEffect",
        &Hero::EnemyHealEffect, "GoldLittle", &Hero::GoldLittle, "GoldMedium", &Hero::GoldMedium, "GoldBig",
        &Hero::GoldBig, "GoldGetEffect", &Hero::GoldGetEffect, "DmgText", &Hero::DmgText, "GoldText", &Hero::GoldText,
        "EmptyObject", &Hero::EmptyObject, "JumpSound", &Hero::JumpSound, "DashSound", &Hero::DashSound,
        "GroundingSound", &Hero::GroundingSound, "GroundingSneakLockSound", &Hero::GroundingSneakLockSound,
        "GoldGetSound", &Hero::GoldGetSound, "GameOverSound", &Hero::GameOverSound, "SecretWallOpen",
        &Hero::SecretWallOpen, "MagicShieldBlockSound", &Hero::MagicShieldBlockSound, "MagicWhoosh", &Hero::MagicWhoosh,
        "DeadDustSound", &Hero::DeadDustSound);
    type.Numbered("StepSound_", &Hero::StepSound);
    type.Numbered("StaggerSound_", &Hero::StaggerSound);
}

void HeroController::DescribeOperations(Description& type) {
    using Hero = HeroController;
    // The names are strings of their own, so renaming a method leaves the name it is registered
    // under unchanged.
    type.Operations("RightMove", &Hero::RightMove, "RightMoveOff", &Hero::RightMoveOff, "LeftMove", &Hero::LeftMove,
                    "LeftMoveOff", &Hero::LeftMoveOff, "JUMP_ON", &Hero::JUMP_ON, "JUMPCD", &Hero::JUMPCD, "JUMP_OFF",
                    &Hero::JUMP_OFF, "DASH_ACTION", &Hero::DASH_ACTION, "PLATFORM_DOWN", &Hero::PLATFORM_DOWN,
                    "ATTACK_ACTION", &Hero::ATTACK_ACTION, "ATTACK_LIGHTNING_OFF", &Hero::ATTACK_LIGHTNING_OFF,
                    "SKILL_USE", &Hero::SKILL_USE, "ACTION_EVENT", &Hero::ACTION_EVENT, "ACTION_END", &Hero::ACTION_END,
                    "JUMP_TO_FLY", &Hero::JUMP_TO_FLY, "STAGGER_END", &Hero::STAGGER_END, "STAGGER_END_BUG",
                    &Hero::STAGGER_END_BUG, "ON_GROUND_TRIGGER_ON", &Hero::ON_GROUND_TRIGGER_ON,
                    "ON_GROUND_TRIGGER_OFF", &Hero::ON_GROUND_TRIGGER_OFF, "STEP_SOUND", &Hero::STEP_SOUND, "SoundPlay",
                    &Hero::SoundPlay);
}

void HeroController::OnLoad(Reader& reader) {
    // FloatText dereferences the Label of whatever it spawns, so a template without one is refused
    // while loading.
    if (!DmgText->Get<Label>() || !GoldText->Get<Label>()) reader.node.Fail("a floating text needs a", "Label");
    RB = Get<Body>();
    Anim = Get<AnimationMachine>();
    HS = Get<HeroStats>();
}

void HeroController::OnCreate() {
    InHub = scenes().name() == "Hub";
    // Kept before play changes the scale, because STOP_ACTION restores this value.
    startGravity = RB->gravityScale;
}

void HeroController::OnStart() {
    // Runs before the hero is moved back for the run-in, so the camera already waits where the
    // hero will arrive. The rig keeps its own depth.
    camFollowObject->SetPosition(center());
    camParent->SetPosition({Vec2(center()), camParent->position().z});
    // Has to come before the heals are filled up and shown, or easy mode would start with the
    // wrong number.
    if (IsEasy(store())) MaxHealNumber = MaxHealNumberEasy;
    HealNumber = MaxHealNumber;
    ShowHeals();
    if (!InHub) {
        camFollowOnHero = false;
        StartPosX = position().x;
        // From a StartPosX of 300 the hero begins at 175 and runs right until OnFrame sees 300
        // reached.
        object().SetPosition({StartPosX - kRunInLength, position().y, 0});
        StartRun = true;
    }
    // Without a parent the trigger no longer follows by itself; OnFrame puts it back at the hero's
    // position each frame.
    OnGroundTrigger->SetParent(nullptr);
    OnGroundTrigger->SetPosition(position());
}

void HeroController::OnFrame() {
    OnGroundTrigger->SetPosition(position());
    ShowLocomotion();
    KeepJump();
    KeepDash();
    if (Casting()) ShowCastingStance();
    KeepBeam();
    KeepLanding();
    KeepStagger();
    // Ends what CAMSHAKE began, once its latest duration has passed.
    if (camShake.Expire(dt(), camShakeDuration)) camAnimator->SetBool("Shake", false);
    textPlaces_.Age(dt());
    KeepSpells();
    // Comes before the input is read, so the frame that finishes the run-in can already take the
    // player's buttons.
    if (StartRun && position().x >= StartPosX) EndRunIn();
    OfferDrop();
    if (isHeroControl && !Dead) {
        ReadRunAxis();
        ReadButtons();
    } else if (input().key(Key::K).released() || input().AnyPad(Pad::X, &Switch::released)) {
        ATTACK_LIGHTNING_OFF();  // Or a beam that is let go during a pause would burn on after it.
    }
    // Outside the control check, so pausing also works during a run-in or after death.
    if (input().key(Key::Escape).pressed() || input().AnyPad(Pad::Start, &Switch::pressed)) CANV->PAUSE();
}

void HeroController::OnStep() {
    if (isHeroControl && !Dead) {
        ReadRunAxis();  // A tick's step comes before its frame, and a run begins and ends in the tick of the press.
        if (CanRun()) Run();
    }
    // The runs into and out of a level need no input, yet frostbite halves their speed too.
    if (StartRun || EndRun) object().Move(object().right() * (speed * speedMultiplier * dt()));
    // Last, so that the camera aims at where the hero stands after this step's own move.
    FollowCamera();
}

void HeroController::ShowLocomotion() {
    const bool held = Dead || LockAnim || SneakLock || Casting();
    // A hero who falls without control shows the jump even while an action holds the animation,
    // unless the game is paused or the hero is dead.
    const bool fallsUncontrolled = !OnGround && !isHeroControl && !CANV->GameOnPause && !Dead;
    if (held && !fallsUncontrolled) return;
    // Left and right together cancel out, while Windiness counts as running without either.
    const bool runs = StartRun || EndRun || (isHeroControl && (RunRight != RunLeft || HS->Windiness));
    // Exactly one of these three is set: the ground picks between Run and Idle, the air gives
    // Jump.
    Anim->SetBool("Run", OnGround && runs);
    Anim->SetBool("Idle", OnGround && !runs);
    Anim->SetBool("Jump", !OnGround);
}

void HeroController::EndRunIn() {
    StartRun = false;
    // Takes back what the last step ran past the mark.
    object().SetPosition({StartPosX, position().y, 0});
    // On a boss level the hero doesn't get control here; the boss is activated instead.
    if (BossLevel) {
        CANV->ChestBar->SetActive(false);
        if (auto* intro = Boss->Get<AnimationMachine>()) intro->SetEnabled(true);
        Boss->SetActive(true);
    } else {
        CANV->HeroControlObj->SetActive(true);
        camFollowOnHero = isHeroControl = true;
    }
}

void HeroController::OfferDrop() {
    // There are three outcomes: without a platform underfoot the button goes off, when a drop is
    // possible it goes on, and otherwise it stays as it was.
    if (!currentPlatform || !OnGround) {
        CANV->PlatformDownButton->interactable = false;
    } else if (CanDrop()) {
        CANV->PlatformDownButton->interactable = true;
    }
}

// Only a full deflection runs, and a resting axis leaves alone a run that an on-screen button holds.
void HeroController::ReadRunAxis() {
    const float axis = input().axes().x;
    // The exchange yields the previous state, so the off call comes once, on the change: an axis
    // going from 1 to 0.5 stops the run, and a second read in the same tick finds nothing new.
    if (std::exchange(rST_, axis >= 1) && !rST_) RightMoveOff();
    if (rST_) RightMove();
    if (std::exchange(lST_, axis <= -1) && !lST_) LeftMoveOff();
    if (lST_) LeftMove();
}

void HeroController::ReadButtons() {
    const Input& in = input();
    // A key and the matching button of any gamepad count alike; the skills below listen to
    // firstPad instead.
    const auto pressed = [&](Key key, Pad button) {
        return in.key(key).pressed() || in.AnyPad(button, &Switch::pressed);
    };
    const auto released = [&](Key key, Pad button) {
        return in.key(key).released() || in.AnyPad(button, &Switch::released);
    };
    // While a widget is selected, the gamepad's button presses that instead.
    if (CANV->selected() ? in.key(Key::Space).pressed() : pressed(Key::Space, Pad::A)) JUMP_ON();
    // The release is read even while a widget is selected, so a jump begun earlier can still be
    // let go.
    if (released(Key::Space, Pad::A)) JUMP_OFF();
    if (pressed(Key::LeftShift, Pad::B) && !CANV->CancelOff) DASH_ACTION();
    if (pressed(Key::K, Pad::X)) ATTACK_ACTION();
    // ATTACK_LIGHTNING_OFF checks the spell itself, so a release during another spell's attack
    // does nothing.
    if (released(Key::K, Pad::X)) ATTACK_LIGHTNING_OFF();
    if (in.key(Key::Digit1).pressed() || in.firstPad(Pad::LeftShoulder).pressed()) SKILL_USE(1);
    if (in.key(Key::Digit2).pressed() || in.firstPad(Pad::RightShoulder).pressed()) SKILL_USE(2);
    if (in.key(Key::L).pressed() || in.firstPad(Pad::Y).pressed()) SKILL_USE(kHealButton);
}

void HeroController::FollowCamera() {
    // With this off the target stays where it was put, which holds the camera still during the
    // run-in.
    if (camFollowOnHero) camFollowObject->SetPosition(center());
    const Vec3 gap = camFollowObject->position() - camParent->position();
    // Closes a share of the gap, so the camera slows as it nears: a gap of 10 at a follow speed of
    // 3 and a step of 0.02 moves it 0.6. Each axis rests on its own.
    const auto closing = [this](float d) { return std::abs(d) > kCameraSlack ? d * camFollowSpeed * dt() : 0; };
    camParent->Move({closing(gap.x), closing(gap.y), 0});
}

void HeroController::CAMSHAKE(float Strong, float Time) {
    camShake.Start();
    // A new shake replaces the duration and strength of one still running, even if it is shorter.
    camShakeDuration = Time;
    camAnimator->SetFloat("CamShakeStrong", Strong);
    camAnimator->SetBool("Shake", true);
}

// Clears movement actions in any case; the two arguments spare the attack or skill and the jump's
// acceleration. Callers set their own flags afterwards, since whatever they set before would be
// wiped.
void HeroController::STOP_ACTION(bool NoAttackStop, bool NoJumpAccelerationStop) {
    Dash = DashForcing = IFrames = SneakLock = LockAnim = PlatformDown = Stagger = LightningJump = false;
    for (const Name flag : {Name("Idle"), Name("Run"), Name("Jump"), Name("Dash"), Name("SneakLock"), Name("Stagger"),
                            Name("PlatformDown")}) {
        Anim->SetBool(flag, false);
    }
    // An attack keeps the acceleration, so it can be cast without cutting a jump short; a skill
    // drops it.
    if (!NoJumpAccelerationStop) jumpAcceleration = {};
    if (NoAttackStop) return;
    SkillUse = Attack = AttackCanCombo = false;
    Anim->SetBool("Attack", false);
    Anim->SetBool("SkillUse", false);
    RB->gravityScale = startGravity;  // A tornado form that is cut short never reaches the event that ends it.
}

void HeroController::STOP_VELOCITY() {
    // In the air the hero keeps his momentum, which EndDash relies on.
    if (OnGround) RB->velocity = {};
}

void HeroController::SoundPlay(const Sound* clip) { Get<SoundSource>()->PlayOneShot(clip); }

Object& HeroController::SpawnAttack(const Template* source, Vec3 at, Quat rotation) {
    Object& attack = Spawn(source, at, rotation);
    // Hitboxes may sit on several parts of an attack, and both kinds need to know this hero.
    attack.ForEach([this](Object& part) {
        if (auto* hitbox = part.Get<HeroHitbox>()) hitbox->Hero = this;
        if (auto* hitbox = part.Get<EnemyHitbox>()) hitbox->hero = this;
    });
    return attack;
}

Label& HeroController::FloatText(const Template* source, Vec3 at) {
    // The place is chosen through textPlaces_, whose entries OnFrame ages. The Label is sure to
    // exist because OnLoad has checked both templates.
    return *HS->SpawnOnCanvas(source, textPlaces_.Place(at)).Get<Label>();
}

void HeroController::ShowDamage(float amount, Vec3 at) {
    FloatText(DmgText, at).text = fmt::format("-{}", Round(amount));
}

void HeroController::ShowHealing(float amount, Vec3 at) {
    Label& label = FloatText(DmgText, at);
    label.text = fmt::format("+{}", Round(amount));
    // Healing shares the damage template, so the colour and the sign set it apart.
    label.color = kHealingColor;
}

void HeroController::CreditGold(float amount, Vec3 effectAt) {
    HS->ChangeGold(amount);
    // Unlike damage, gold is not rounded: 2.5 reads +2.5. The text rises from the hero, while the
    // effect appears at the place passed in.
    FloatText(GoldText, center()).text = fmt::format("+{}", amount);
    SoundPlay(GoldGetSound);
    Spawn(GoldGetEffect, effectAt);
}

// Heals left against the most, as in 2/3. OnStart calls it after both numbers are set.
void HeroController::ShowHeals() { CANV->HealNumberText->text = fmt::format("{}/{}", HealNumber, MaxHealNumber); }

}  // namespace ember
