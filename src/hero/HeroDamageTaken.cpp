/*
 * Decides what an enemy hitbox does to the hero while the two overlap. A contact is ignored, sent
 * back as the hero's own attack, or taken. A taken hit first spends a shield charge or costs
 * health and may bring a debuff, then ends in a shock or a knockback through the controller's
 * `STAGGER`. The stagger and invulnerability state that gates the next hit lives on the
 * controller; only the shield charges are kept here.
 */
#include "hero/HeroDamageTaken.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// Replaces the hitbox's own `PushX` when a grounded hero is hit without any vertical push.
constexpr float kGroundPush = 45;
/// The lift of a knockback in the air whose hitbox gives none.
constexpr float kAirLift = 25;

/// A knockback throws the hero away from the side its hitbox is on (a hitbox level with the hero throws it to the
/// right), and so backwards or forwards by the way it faces.
struct Throw {
    float away;  // along x
    StaggerKind facingRight, facingLeft, inAirFacingRight, inAirFacingLeft;
};
using enum StaggerKind;
// With the hero at x 10 and the hitbox at 14 the offset is -4, so this row applies: a grounded
// hero facing right is thrown `Backwards` at -1 * 45 = -45.
constexpr Throw kFromTheRight{-1, Backwards, Forwards, AirBackwards, AirForwards};
constexpr Throw kFromTheLeft{1, Forwards, Backwards, AirForwards, AirBackwards};

}  // namespace

void HeroDamageTaken::Describe(Description& type) {
    type.Needs<Volume>();
    type.Required("hero", &HeroDamageTaken::hero);
    type.Field("ShieldNumber", &HeroDamageTaken::ShieldNumber);
}

void HeroDamageTaken::OnVolumeStay(Object& other) {
    EnemyHitbox* hitbox = other.Is("EnemyHitbox") ? other.Get<EnemyHitbox>() : nullptr;
    if (!hitbox || hitbox->blocked || hero->Dead) return;
    // Comes before the checks below, so the reflective shield parries even while the hero can't be
    // hurt.
    if (hitbox->ParryMissile && hero->ReflectiveShieldObj->active()) return Parry(*hitbox);
    // A shock doesn't count as reeling, which lets a second bolt reach `ApplyElement`.
    const bool reeling = hero->Stagger && hero->staggerType != StaggerKind::Shock;
    if (!reeling && !hero->IFrames && !hero->staggerCooldown) Take(*hitbox);
}

void HeroDamageTaken::Parry(EnemyHitbox& hitbox) {
    hitbox.Destr();
    const bool right = (hitbox.ParryPos ? hitbox.ParryPos->position() : hitbox.position()).x >= hero->position().x;
    Object& missile = hero->SpawnAttack(hitbox.ParryMissile, hitbox.position(), Facing(right));
    Spawn(hero->ReflectiveShieldParry, hitbox.position(), hitbox.rotation());
    if (Body* body = missile.Get<Body>()) {
        body->velocity = {right ? hitbox.ParryVelocityX : -hitbox.ParryVelocityX, hitbox.ParryVelocityY};
    }
}

void HeroDamageTaken::Take(EnemyHitbox& hitbox) {
    bool shocks = false;
    Object* flash = nullptr;
    // A charge spares the hero the health loss, the debuff and the cry, but not the knockback or
    // the mark in `DamageOnLevel`.
    if (ShieldNumber >= 1) {
        Absorb();
    } else {
        const float amount = hitbox.OneShot ? hero->HS->health : hitbox.Damage;
        hero->HS->healthChange(-amount);
        hero->ShowDamage(amount, hero->center());
        // Health is read after the loss, so a killing hit applies no debuff and goes on to the
        // knockback.
        shocks = hero->HS->health > 0 && ApplyElement(hitbox);
        flash = &Spawn(hero->StaggerEffect, hero->center());
        hero->Cry();
    }
    if (shocks) {
        hero->STAGGER(StaggerKind::Shock, hitbox.PushX, hitbox.PushY);
    } else {
        KnockBack(hitbox, flash);
    }
    hero->DamageOnLevel = true;

    using enum EnemyHitbox::hitboxType;
    if (hitbox.HitboxType == MissileDestroy || hitbox.HitboxType == MissileDestroyOnHero) {
        hitbox.DestrOnHero = true;
        hitbox.Destr();
    } else if (hitbox.HitboxType == MissileExplosive) {
        hitbox.EXPLOSIVE();
    }
}

bool HeroDamageTaken::ApplyElement(const EnemyHitbox& hitbox) {
    HeroStats& stats = *hero->HS;
    switch (hitbox.DamageType) {
        using enum EnemyHitbox::damageType;
        case No: break;
        case Fire: stats.DEBUFF(HeroDebuff::Burn, hitbox.DebuffDamage, hitbox.DebuffTime); break;
        case Ice: stats.DEBUFF(HeroDebuff::Frostbite, 0, hitbox.DebuffTime); break;
        case Wind: stats.DEBUFF(HeroDebuff::Wind, 0, hitbox.DebuffTime); break;
        case Lightning:
            // A hero that already burns, is frostbitten or has the wind debuff gets an ordinary
            // knockback instead of a shock.
            if (stats.Burning || stats.frostbite || stats.Windiness) break;
            // A second bolt throws the hero clear, or it could be held for ever.
            if (hero->Stagger && hero->staggerType == StaggerKind::Shock) {
                stats.DEBUFFOFF();
                break;
            }
            stats.DEBUFF(HeroDebuff::Shock, 0, 0);
            return true;
    }
    return false;
}

void HeroDamageTaken::Absorb() {
    Spawn(hero->MagicShieldDamageEffect, hero->center());
    --ShieldNumber;
    // Going from 2 charges to 1 plays the block sound; going from 1 to 0 bursts the shield and
    // hides it.
    if (ShieldNumber > 0) return hero->SoundPlay(hero->MagicShieldBlockSound);
    Spawn(hero->MagicShieldDestrEffect, hero->MagicShield->position());
    hero->MagicShield->SetActive(false);
}

void HeroDamageTaken::KnockBack(const EnemyHitbox& hitbox, Object* flash) {
    // The push is passed on as authored here, whichever side the hitbox is on.
    if (hero->OnGround && hitbox.PushY < 0) return hero->STAGGER(StaggerKind::Backwards, hitbox.PushX, hitbox.PushY);

    const float offset = hero->position().x - hitbox.position().x;
    const Throw& knock = offset < 0 ? kFromTheRight : kFromTheLeft;
    const bool right = hero->rotateRight;
    if (hero->OnGround && hitbox.PushY == 0) {
        // On the ground the flash is turned toward a hitbox at or right of the hero; in the air, by its facing.
        if (flash && offset <= 0) flash->SetRotation(kTurnedAbout);
        return hero->STAGGER(right ? knock.facingRight : knock.facingLeft, knock.away * kGroundPush, 0);
    }

    if (flash && right) flash->SetRotation(kTurnedAbout);
    // Without the talent, the hero leaves the ground state before the stagger begins; with it,
    // that state is left as it was.
    if (!Owns(store(), Talent::Steadfast)) {
        hero->ON_GROUND_TRIGGER_OFF();
        hero->OnGround = false;
    }
    // Only an upward push is kept: in the air, a `PushY` of -20 becomes a lift of 25.
    hero->STAGGER(right ? knock.inAirFacingRight : knock.inAirFacingLeft, knock.away * hitbox.PushX,
                  hitbox.PushY > 0 ? hitbox.PushY : kAirLift);
}

}  // namespace ember
