/*
 * Carries out the spells of the two extra slots, and the heal. `SkillEvent` receives numbered
 * moments of the current skill: the start begins its effect and charges its slot, the finish
 * undoes what lasted only as long as the skill, and others heal or set off a blast. Spells that go
 * on after that are only started here, through a timer of their own. `skill()` has to stay the
 * same from start to finish, since each event looks it up again.
 */
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "hero/HeroController.h"
#include "hero/HeroIcePursuer.h"
#include "hero/HeroShadowClone.h"
#include "hero/HeroStats.h"
#include "level/Riding.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

/// A spawn timer that is past every interval, so that the first missile comes at once.
constexpr float kOverdue = 1;
/// Of `DashForce`, as the lightning jump begins and as it ends.
constexpr float kTakeOffSpeed = 1.25f, kLandingSpeed = 0.25f;

}  // namespace

// Only the lightning jump answers to the two blast numbers. The silent one keeps its sound off,
// and isn't tied to the platform.
void HeroController::SkillEvent(int number) {
    if (number == kSkillStart) StartSpell();
    if (number == kSkillFinish) FinishSpell();
    if (number == kHeal && skill() == Skill::Heal) Heal();
    if (skill() != Skill::LightningJump) return;
    if (number == kSkillBlast) RidePlatform(LightningBlast(), currentPlatform);
    if (number == kSkillSilentBlast) Silence(LightningBlast());
}

void HeroController::StartSpell() {
    switch (skill()) {
        case Skill::FireTrails: StartFireTrails(); break;
        case Skill::Armageddon:
            Armageddon.Start();
            Armageddon.spawnTimer = kOverdue;
            SoundPlay(MagicWhoosh);
            break;
        case Skill::IcePursuers: SummonPursuers(); break;
        case Skill::IceFlurry: StartIceFlurry(); break;
        case Skill::LightningJump: StartLightningJump(); break;
        case Skill::LightningExplosion: SpawnAttack(LightningExplosion, Flat(position() + kHalfHeight)); break;
        case Skill::WindBlades: StartWindBlades(); break;
        case Skill::TornadoForm: StartTornadoForm(); break;
        case Skill::ReflectiveShield:
            ShowReflectiveShield(true);
            ReflectiveShield.Start();
            break;
        case Skill::ShadowClone: SummonClone(); break;
        case Skill::ReturnAura: CurrentReturnAura = Spawn(ReturnAura, center()); break;
        case Skill::AttackSpeed: StartAttackSpeed(); break;
        // Leaving here skips the charge. The heal is one that does so, and `Heal` takes its mana
        // itself.
        default: return;
    }
    ChargeSlots();
}

void HeroController::FinishSpell() {
    if (skill() == Skill::LightningJump) {
        // The blast at the end takes the same path as the one at the start, so it also rides the
        // platform.
        SkillEvent(kSkillBlast);
        Propel(kLandingSpeed);
        IFrames = LightningJump = false;
    } else if (skill() == Skill::TornadoForm) {
        Spawn(TornadoSpawnEffect, position());
        IFrames = false;
        SoundPlay(GroundingSneakLockSound);
        // Pairs with the zero gravity of `StartTornadoForm`. Without it the hero would stay
        // weightless after the spell.
        RB->gravityScale = startGravity;
    }
}

// Slots count from 0 here, and from 1 in the store.
Skill HeroController::SlotSpell(int slot) const {
    return static_cast<Skill>(store().Integer(keys::AddSpellEquip(slot + 1)));
}

void HeroController::ChargeSlots() {
    // Both slots are checked without stopping at the first match, so a spell equipped twice puts
    // both on cooldown and pays for both.
    for (const int slot : {0, 1}) {
        if (SlotSpell(slot) != skill()) continue;
        SkillCooldown[slot] = true;
        CANV->AddSpellCooldownImage[slot]->object().SetActive(true);
        HS->SpendMana(HS->SpellManaReq[slot]);
    }
}

void HeroController::Heal() {
    // Adding the whole maximum always fills the health, because `healthChange` clamps: 30 of 100
    // becomes 130, and then 100.
    HS->healthChange(HS->maxHealth);
    LaunchAhead(HealEffect);
    SoundPlay(HealUseSound);
    // In the hub a heal uses up none of the supply, though it still costs mana.
    if (!InHub) --HealNumber;
    ShowHeals();
    if (Owns(store(), Talent::HealBuff)) {
        Healbuff.Start();
        HealbuffEffect->startColor = HealbuffColorOn;
    }
    HS->SpendMana(HS->HealManaReq);
}

void HeroController::StartFireTrails() {
    LaunchAhead(FireDamageEffect);
    // The second burst is silenced, so that the sound of the pair is heard once.
    Silence(SpawnAttack(FireDamageEffect, SpawnPos_2->position(), rotation()));
    if (OnGround) SoundPlay(GroundingSneakLockSound);
    FireTrails.Start();
    // Unlike the overdue timers of the missile spells, this one starts from zero, so the first
    // trail has to wait out its interval.
    FireTrails.spawnTimer = 0;
    ShowLegFlames(true);
}

void HeroController::SummonPursuers() {
    int number = 0;
    for (Ref<Object>& hold : CurrentIcePursuer) {
        hold = SpawnAttack(IcePursuer, center(), rotation());
        // The numbers run from 1 in the order of the hold. Each pursuer uses its own to find and
        // clear its place when it sets off.
        if (auto* pursuer = hold->Get<HeroIcePursuer>()) pursuer->PursuerNumber = ++number;
    }
    HoldPursuers();
    SoundPlay(MagicWhoosh);
}

void HeroController::StartIceFlurry() {
    IceFlurry.Start();
    IceFlurry.spawnTimer = kOverdue;
    // Place and facing are noted at the cast, apart from the hero's own, which go on changing
    // while the flurry runs.
    IceSpikeFlurrySpawn = position();
    IceFlurryRight = rotateRight;
    SoundPlay(MagicWhoosh);
}

void HeroController::StartLightningJump() {
    SkillEvent(kSkillBlast);
    SoundPlay(LightningJumpSound);
    // With a `DashForce` of 100 and a multiplier of 1, the jump leaves at 125 and `FinishSpell`
    // slows it to 25.
    Propel(kTakeOffSpeed);
    IFrames = LightningJump = true;
}

void HeroController::StartWindBlades() {
    SoundPlay(MagicWhoosh);
    WindBlades.Start();
    WindBlades.timer = 1;  // This one runs a second short of its duration.
    WindBladesEffect->startColor = WindBladesEffect_2->startColor = HealbuffColorOn;
}

void HeroController::StartTornadoForm() {
    Spawn(TornadoSpawnEffect, position());
    IFrames = true;
    RB->gravityScale = 0;
    // Without gravity nothing would brake a fall or a rise already under way, so the hero is
    // brought to rest first.
    RB->velocity = {};
}

void HeroController::SummonClone() {
    Object& shadow = SpawnAttack(ShadowClone, position(), rotation());
    RidePlatform(shadow, currentPlatform);
    auto* clone = shadow.Get<HeroShadowClone>();
    if (!clone) return;
    // The clone takes its element from the machine in its `OnStart`, and launches every attack
    // through `Hero`, so both are handed over straight after the spawn.
    clone->Hero = this;
    clone->rotateRight = rotateRight;
    AnimationMachine& machine = *shadow.Get<AnimationMachine>();
    machine.SetFloat("AttackType", Anim->GetFloat("AttackType"));
    // Only a cast in the air needs this value.
    if (!OnGround) machine.SetFloat("AttackJump", 1);
}

void HeroController::StartAttackSpeed() {
    AttackSpeed.Start();
    // The buff is already running at this point, so the new speeds can take it into account.
    RefreshSpeeds();
    LaunchAhead(AttackSpeedUseEffect);
    SoundPlay(AttackSpeedBuffSound);
    AttackSpeedEffect->startColor = HealbuffColorOn;
}

Object& HeroController::LightningBlast() { return SpawnAttack(LightningJumpExp, position()); }

void HeroController::Propel(float factor) { RB->velocity = {direction() * DashForce * factor * speedMultiplier, 0}; }

void HeroController::Silence(const Object& effect) {
    // An effect without a sound source is simply left as it is.
    if (auto* source = effect.Get<SoundSource>()) source->SetEnabled(false);
}

}  // namespace ember
