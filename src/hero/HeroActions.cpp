/*
 * Starts the hero's attacks and skills and carries them through their numbered events.
 * ATTACK_ACTION and SKILL_USE check that the action is allowed, clear the previous one with
 * STOP_ACTION and then set the flags and animation parameters. ACTION_EVENT handles the moments
 * inside an action and ACTION_END its finish. Both test the action's flag first, so a number that
 * arrives after its action was cut off does nothing.
 */
#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/ui/Button.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kDropSpeed = 45;
/// A dash that ends in the air keeps its speed divided by this.
constexpr float kAirDashBrake = 3;

}  // namespace

// The choice of spell is kept as a parameter of the animation and rounded back to a whole number
// here.
MainSpell HeroController::mainSpell() const { return static_cast<MainSpell>(Round(Anim->GetFloat("AttackType"))); }

Skill HeroController::skill() const { return static_cast<Skill>(Round(Anim->GetFloat("SkillType"))); }

void HeroController::RefreshSpeeds() {
    speedMultiplier = HS->frostbite ? 0.5f : 1;
    // Frostbite and AttackSpeed cancel out: 2 times 0.5 attacks at the normal rate.
    AttackSpeedMultiplier = AttackSpeed ? 2 * speedMultiplier : speedMultiplier;
    Anim->SetFloat("SpeedMultiplier", speedMultiplier);
    Anim->SetFloat("AttackSpeedMultiplier", AttackSpeedMultiplier);
}

void HeroController::ATTACK_ACTION() {
    // Read before STOP_ACTION, which clears Attack. A second attack is let in once kComboWindow
    // has set AttackCanCombo.
    const bool combo = Attack;
    if (!Free() || HS->Windiness || (combo && !AttackCanCombo) || !CheckMana()) return;
    FaceHeldDirection();
    STOP_ACTION(false, true);
    Attack = true;
    // Until the new attack reaches its own combo window, this makes ACTION_END ignore a kAttack,
    // which could otherwise end the new attack early.
    AttackComboStart = combo;
    // Alternates along a combo: false, true, false. A fresh attack starts at false.
    SecondAttack = combo && !SecondAttack;
    Anim->SetBool("Attack", true);
    Anim->SetTrigger("AttackTrigger");
    Anim->SetFloat("AttackNumber", SecondAttack);
    ShowCastingStance();
}

void HeroController::ATTACK_LIGHTNING_OFF() {
    if (mainSpell() == MainSpell::Lightning) ACTION_END(kAttack);
}

void HeroController::SKILL_USE(int ButtonNumber) {
    if (ButtonNumber < 1 || ButtonNumber > kHealButton || !Free() || HS->Windiness || !CheckMana()) return;
    const bool heal = ButtonNumber == kHealButton;
    const StoreKey slot = keys::AddSpellEquip(ButtonNumber);
    // Healing needs a charge, a usable button and no skill under way; a slot needs a stored skill
    // and no cooldown. Slots count from 1, the cooldowns from 0.
    const bool ready = heal ? HealNumber >= 1 && CANV->HealButton->interactable && !SkillUse
                            : store().Has(slot) && !SkillCooldown[ButtonNumber - 1];
    if (!ready) return;
    FaceHeldDirection();
    STOP_ACTION(false, false);
    SkillUse = true;
    // Has to follow STOP_ACTION, which clears LockAnim.
    LockAnim = !heal;
    Anim->SetBool("SkillUse", true);
    Anim->SetFloat("SkillType", static_cast<float>(heal ? static_cast<int>(Skill::Heal) : store().Integer(slot)));
    Anim->SetTrigger("SkillUseTrigger");
    ShowCastingStance();
}

void HeroController::ShowCastingStance() {
    // OnFrame repeats this during a cast, so the stance follows a take-off or landing.
    Anim->SetFloat("AttackJump", !OnGround);
    if (!OnGround) JUMP_TO_FLY();
}

void HeroController::ACTION_EVENT(int number) {
    if (Dash) DashEvent(number);
    if (PlatformDown && number == kDropPush) {
        // 45 downwards, or 22.5 with frostbite.
        RB->velocity = {0, -kDropSpeed * speedMultiplier};
        SoundPlay(JumpSound);
    }
    if (Attack && number == kComboWindow) {
        AttackCanCombo = true;
        AttackComboStart = false;
    }
    if (Attack && number == kCast) CastMainSpell();
    if (SkillUse) SkillEvent(number);
}

void HeroController::DashEvent(int number) {
    switch (number) {
        case kDashCoast: DashForcing = false; break;
        case kDashStop:
            IFrames = false;
            STOP_VELOCITY();
            // On the ground the dash stays on until ACTION_END gets kDash; in the air it ends
            // right here and its cooldown starts.
            if (OnGround) break;
            EndDash();
            DashCooldown.Start();
            break;
        case kDashBurst: SpawnAttack(DashEffectExp, DashEffectExpSpawn->position(), rotation()); break;
    }
}

void HeroController::EndDash() {
    LockAnim = Dash = false;
    Anim->SetBool("Dash", false);
    // An airborne 60 goes on as 20. STOP_VELOCITY leaves the air speed alone, so there is still
    // something to divide.
    RB->velocity.x = OnGround ? 0 : RB->velocity.x / kAirDashBrake;
    if (OnGround) return;
    JUMP_TO_FLY();
    DashOnJump = true;
}

void HeroController::ACTION_END(int number) {
    // Returns true only if the action was running, so a stray end can't release a LockAnim that
    // belongs to another.
    const auto end = [this](bool& running, Name parameter) {
        if (!std::exchange(running, false)) return false;
        Anim->SetBool(parameter, false);
        return true;
    };
    bool unlocks = false;
    switch (number) {
        case kDash:
            if (Dash) EndDash();
            break;
        case kAttack: unlocks = !AttackComboStart && end(Attack, "Attack"); break;
        // The result is dropped on purpose of the flag alone: a landing's end leaves LockAnim as
        // it is.
        case kLandingLock: end(SneakLock, "SneakLock"); break;
        case kSkill: unlocks = end(SkillUse, "SkillUse"); break;
        case kDrop: unlocks = end(PlatformDown, "PlatformDown"); break;
    }
    if (unlocks) LockAnim = false;
}

}  // namespace ember
