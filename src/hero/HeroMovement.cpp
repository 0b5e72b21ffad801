/*
 * Turns the player's run, jump, dash and drop commands into movement and animation state. A
 * command checks the shared flags first, such as `LockAnim`, `OnGround` and `Dead`, then stops the
 * action in progress and sets the flags of its own. The Keep methods carry on from there: they
 * renew the forced velocity of a jump or a dash, run the cooldowns, and turn a fast fall into a
 * hard landing.
 */
#include "engine/animation/AnimationMachine.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// In seconds.
constexpr float kJumpHold = 0.3f;
constexpr float kJumpGrace = 0.1f;
constexpr float kJumpCooldown = 0.05f;
constexpr float kDashCooldown = 0.1f;

constexpr float kHardLandingSpeed = 150;

/// The values of the animation real "JumpType".
enum JumpType { kFalling, kReleased, kRising };

}  // namespace

void HeroController::RightMove() {
    // The direction that is already set wins: a press to the other side does nothing until the
    // first flag is cleared.
    if (isHeroControl && !Dead && !RunLeft) RunRight = true;
}

void HeroController::LeftMove() {
    if (isHeroControl && !Dead && !RunRight) RunLeft = true;
}

bool HeroController::CanRun() const {
    if (SneakLock) return false;
    if (OnGround) return !LockAnim && !Casting();
    // A skill locks the animation, yet most skills still let the hero steer in the air. The
    // lightning jump and the tornado form don't.
    return !LockAnim || (SkillUse && !LightningJump && skill() != Skill::TornadoForm);
}

void HeroController::Run() {
    if (!Casting()) FaceHeldDirection();
    // The wind blows the hero the way it faces, and leaves the player only the turning.
    const float way = HS->Windiness ? direction() : static_cast<float>(RunRight - RunLeft);
    if (way != 0) object().Move({way * speed * speedMultiplier * dt(), 0, 0});
}

void HeroController::FaceHeldDirection() {
    if (!RunRight && !RunLeft) return;
    rotateRight = !RunLeft;
    object().SetRotation(Facing(rotateRight));
}

void HeroController::JUMP_ON() {
    // A successful drop sets `LockAnim`, so the check below stops the jump. If there is nothing to
    // drop through, the same press goes on as a normal jump.
    if (input().axes().y <= -1) PLATFORM_DOWN();
    if (LockAnim || Dead || jumpCD) return;
    // While `JumpPillow` runs, a jump in the air counts as one from the ground, and so leaves the
    // double jump unspent.
    if (OnGround || JumpPillow) {
        if (isHeroControl) Jump(false);
    } else if (!doubleJump) {
        Jump(true);
    }
}

void HeroController::Jump(bool fromAir) {
    STOP_ACTION(true, false);
    jumpAcceleration.Start();
    OnGround = false;
    HeroShadow->SetActive(false);
    RB->velocity = {0, jumpForce};
    JumpDuringAttack = Casting();
    if (!JumpDuringAttack) {
        Anim->SetBool("Jump", true);
        Anim->SetFloat("JumpType", kRising);
        if (fromAir) Anim->SetTrigger("JumpTrigger");
    }
    SoundPlay(JumpSound);
    // A jump from the ground gives the double jump back, and one from the air spends it. Both
    // renew the air dashes.
    doubleJump = fromAir;
    DashOnJump = DashOnJump_2 = false;
}

void HeroController::JUMP_OFF() {
    // The exchange lets only the first call through, so letting go after the hold has run out
    // changes nothing. A jump during an attack leaves the animation to the attack.
    if (!std::exchange(jumpAcceleration, {}) || JumpDuringAttack) return;
    Anim->SetFloat("JumpType", kReleased);
    Anim->SetTrigger("JumpTrigger");
}

void HeroController::JUMP_TO_FLY() { Anim->SetFloat("JumpType", kFalling); }

void HeroController::KeepJump() {
    jumpCD.Expire(dt(), kJumpCooldown);
    if (jumpAcceleration) {
        // Setting the full speed again for as long as the jump is held keeps gravity from slowing
        // the rise. A short press therefore gives a lower jump, up to the limit of `kJumpHold`.
        RB->velocity = {0, jumpForce};
        if ((jumpAcceleration.timer += dt()) >= kJumpHold) JUMP_OFF();
    }
    JumpPillow.Expire(dt(), kJumpGrace);
}

bool HeroController::CheckMana() {
    if (HS->mana <= 0) CANV->ManaLow();
    return HS->mana > 0;
}

void HeroController::DASH_ACTION() {
    if (!Free() || DashCooldown) return;
    // The ground always allows a dash. In the air the first needs `DashOnJump` to be clear, and
    // the second needs the talent and `DashOnJump_2` to be clear.
    const bool allowed = OnGround || !DashOnJump || (!DashOnJump_2 && Owns(store(), Talent::SecondAirDash));
    if (!allowed || !CheckMana()) return;
    // The turn has to come before `ForceDash`, which pushes the way the hero faces.
    FaceHeldDirection();
    STOP_ACTION(false, false);
    if (std::exchange(DashOnJump, true)) DashOnJump_2 = true;
    Dash = LockAnim = DashForcing = IFrames = true;
    ForceDash();
    Anim->SetBool("Dash", true);
    Anim->SetTrigger("DashTrigger");
    SoundPlay(DashSound);
    HS->SpendMana(HS->DashManaReq);
}

// The zero for the vertical speed keeps a dash level, even out of a fall.
void HeroController::ForceDash() { RB->velocity = {direction() * DashForce * speedMultiplier, 0}; }

void HeroController::KeepDash() {
    if (DashForcing) ForceDash();
    DashCooldown.Expire(dt(), kDashCooldown);
}

bool HeroController::CanDrop() const {
    const OneWay* platform = OnGround && currentPlatform ? currentPlatform->Get<OneWay>() : nullptr;
    return platform && platform->oneWay;
}

void HeroController::PLATFORM_DOWN() {
    if (!Free() || !CanDrop()) return;
    STOP_ACTION(false, false);
    LockAnim = PlatformDown = true;
    Anim->SetBool("PlatformDown", true);
    JUMP_TO_FLY();
}

void HeroController::KeepLanding() {
    if (!OnGround) {
        // The last falling speed is kept while still in the air, since the landing may already
        // have stopped the body. It is negative, and a rise leaves it alone.
        if (RB->velocity.y < 0) Magnitude = RB->velocity.y;
        return;
    }
    // A fall at -160 locks the hero and one at -140 doesn't. The exchange clears the speed, so
    // that one landing counts once.
    if (std::exchange(Magnitude, 0) <= -kHardLandingSpeed) SNEAK_LOCK();
    if (Stagger) LandStagger();
}

void HeroController::SNEAK_LOCK() {
    if (Dead) return;
    STOP_ACTION(false, false);
    SneakLock = true;
    Anim->SetBool("SneakLock", true);
    STOP_VELOCITY();
    SoundPlay(GroundingSneakLockSound);
    Spawn(SneakLockDust, position());
    CAMSHAKE(0.1f, 0.4f);
}

void HeroController::STEP_SOUND() { SoundPlay(StepSound[random().Integer(1, 4) - 1]); }

}  // namespace ember
