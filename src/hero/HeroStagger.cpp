/*
 * Handles blows that throw the hero off balance, and the death that may follow. `STAGGER` stops
 * the current action, locks the animation and pushes the body. A hero who dies on the ground
 * collapses there and then, while one who dies in the air falls first and is finished by
 * `LandStagger`. `KeepStagger` follows the flight and runs the time of safety after a blow. `Dead`
 * has to be set before `STAGGER` is called, as it chooses the path.
 */
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "hero/HeroController.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

/// The values of the animation real "DeadType".
enum DeadType { kCollapsed, kOnBack, kOnFace };

constexpr bool IsAirborne(StaggerKind kind) {
    return kind == StaggerKind::AirBackwards || kind == StaggerKind::AirForwards;
}

}  // namespace

void HeroController::STAGGER(StaggerKind staggType, float pushX, float pushY) {
    Vec2 push{pushX, pushY};
    if (Dead) {
        if (OnGround) {
            DeadOnGround = true;
            GAME_OVER();
            // A hero who dies standing collapses on the spot, so the blow no longer pushes it.
            push = {};
        }
        isHeroControl = false;
        CANV->HeroControlObj->SetActive(false);
    }
    // Started before the talent is checked, so a hero who shrugs off the stagger still gets its
    // time of safety.
    staggerCooldown.Start();
    // The talent helps neither against a shock nor against a deadly blow.
    if (!Dead && staggType != StaggerKind::Shock && Owns(store(), Talent::Steadfast)) return;

    STOP_ACTION(false, false);
    LockAnim = true;
    SetStaggerKind(staggType);
    if (DeadOnGround) {
        Anim->SetBool("Dead", true);
        Anim->SetFloat("DeadType", kCollapsed);
    } else {
        Stagger = true;
        Anim->SetBool("Stagger", true);
        Anim->SetTrigger("StaggerTrigger");
    }

    if (staggType == StaggerKind::Shock) {
        CAMSHAKE(0.25f, 1);
        // A shock stops the sideways motion but keeps the rise or fall as it was.
        push = {0, RB->velocity.y};
    } else if (IsAirborne(staggType)) {
        CAMSHAKE(0.4f, 0.6f);
        if (!OnGroundTrigger->active()) OnGround = false;
    } else {
        CAMSHAKE(0.2f, 0.4f);
    }
    RB->velocity = push;
}

void HeroController::SetStaggerKind(StaggerKind kind) {
    staggerType = kind;
    Anim->SetFloat("StaggerType", static_cast<float>(kind));
}

void HeroController::STAGGER_END() {
    // Without a stagger to end, `LockAnim` is left alone, since it may belong to another action by
    // now.
    if (!std::exchange(Stagger, false)) return;
    Anim->SetBool("Stagger", false);
    LockAnim = false;
}

void HeroController::LandStagger() {
    if (!Dead) {
        if (IsAirborne(staggerType)) SNEAK_LOCK();
        return;
    }
    // This death was already shown in full by `STAGGER`, game over included.
    if (DeadOnGround) return;
    STOP_ACTION(false, false);
    Anim->SetBool("Dead", true);
    CAMSHAKE(0.25f, 0.4f);
    STOP_VELOCITY();
    Spawn(StaggerEffect, {center().x, center().y - 5, 0}, Roll(90));
    Cry();
    Spawn(DeadDust, position(), rotation());
    SoundPlay(DeadDustSound);
    if (IsAirborne(staggerType)) {
        Anim->SetFloat("DeadType", staggerType == StaggerKind::AirBackwards ? kOnBack : kOnFace);
    }
    GAME_OVER();
}

void HeroController::KeepStagger() {
    if (Stagger && !OnGround && !Dead) {
        // A blow that carries the hero off its feet, say over an edge, becomes its airborne kind.
        // `LandStagger` then treats the landing as a hard one.
        if (staggerType == StaggerKind::Backwards) SetStaggerKind(StaggerKind::AirBackwards);
        if (staggerType == StaggerKind::Forwards) SetStaggerKind(StaggerKind::AirForwards);
    }
    // The cooldown waits for the end of a stagger, but runs through a shock.
    if (!Stagger || staggerType == StaggerKind::Shock) {
        staggerCooldown.Expire(
            dt(), Owns(store(), Talent::Composure) ? 2 * staggerCooldownDuration : staggerCooldownDuration);
    }
    // A dying hero is past safety, and shows it by its fall alone.
    blink->SetBool("Safe", staggerCooldown && !Dead);
}

void HeroController::GAME_OVER() {
    CANV->Get<AnimationMachine>()->SetBool("GameOver", true);
    SoundPlay(GameOverSound);
    music->SetEnabled(false);
}

// The numbers are drawn from 1, while the clips are counted from 0.
void HeroController::Cry() { SoundPlay(StaggerSound[random().Integer(1, 4) - 1]); }

}  // namespace ember
