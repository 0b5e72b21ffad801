/*
 * Runs an enemy as a cycle between a free phase, while `cooldown` is set, and an attack or shock,
 * while it is clear. In the free phase `OnFrame` measures the way to the hero and calls `Chase`,
 * and `OnStep` calls `Move`; derived kinds fill in both and start attacks through `ATTACK`.
 * `ATTACK` leaves the free phase, and `ATTACK_END`, `SHOCK_END` or a hit with wind through `DMG`
 * leads back to it. Those ways back draw a new wait, while `DropAttack` clears what an attack has
 * set.
 */
#include "enemies/common/EnemyController.h"

#include "enemies/common/EnemyHitbox.h"
#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Template.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr float kTurnDelay = 0.4f;

}  // namespace

void EnemyController::Describe(Description& type) {
    type.Needs<EnemyStats>();
    type.Needs<AnimationMachine>();
    type.Needs<Body>();
    type.Needs<SoundSource>();
    type.Required("speed", &EnemyController::speed);
    type.Field("RunStopRange", &EnemyController::RunStopRange);
    type.RequiredFields("cooldownDurationMin", &EnemyController::cooldownDurationMin, "cooldownDurationMax",
                        &EnemyController::cooldownDurationMax, "SpawnPos", &EnemyController::SpawnPos);
    type.Field("OnGroundTrigger", &EnemyController::OnGroundTrigger);
    type.Operations("AGR", &EnemyController::AGR, "ATTACK_ACTION", &EnemyController::ATTACK_ACTION, "ATTACK_END",
                    &EnemyController::ATTACK_END, "SHOCK_END", &EnemyController::SHOCK_END, "STOP_VELOCITY",
                    &EnemyController::STOP_VELOCITY, "ON_GROUND_TRIGGER_ON", &EnemyController::ON_GROUND_TRIGGER_ON,
                    "SOUND_PLAY", &EnemyController::SOUND_PLAY);
}

void EnemyController::DescribeWalking(Description& type) {
    type.Fields("MeleeAttackRange", &EnemyController::MeleeAttackRange, "MinAttackRange",
                &EnemyController::MinAttackRange, "MaxAttackRange", &EnemyController::MaxAttackRange);
    type.RequiredFields("OnGroundSmoke", &EnemyController::OnGroundSmoke, "Shadow", &EnemyController::Shadow,
                        "StepSoundSource", &EnemyController::StepSoundSource);
    type.Numbered("StepSound_", &EnemyController::StepSound);
    type.Operation("STEP_SOUND", &EnemyController::STEP_SOUND);
}

void EnemyController::OnCreate() {
    ES = Get<EnemyStats>();
    HC = ES->hero;
    HS = HC->Get<HeroStats>();
    ANIM = Get<AnimationMachine>();
    RB = Get<Body>();
    SOUNDSOURCE = Get<SoundSource>();
    rotateRight = object().right().x > 0;
}

void EnemyController::OnStart() {
    if (IsEasy(store())) {
        cooldownDurationMin *= ES->CooldownMultiplierOnEasy;
        cooldownDurationMax *= ES->CooldownMultiplierOnEasy;
    }
    NewWait();
}

void EnemyController::OnFrame() {
    // An attack has cleared `cooldown`, so its landing is handled before the check that skips the
    // free phase. `inFinale_` is set because it is what lets `ATTACK_END` end an attack that has a
    // finale.
    if (leap == Leap::Airborne && OnGround) {
        leap = Leap::Landed;
        inFinale_ = true;
        Land();
    }
    if (!Agr || !cooldown || Dead) return;
    Measure();
    Chase();
}

void EnemyController::OnStep() {
    if (cooldown && !Dead) Move();
}

void EnemyController::Sense(const Object& volume, bool inside) {
    if (volume.Is("ReturnAura")) InReturnAura = inside;
    if (volume.Is("R_Wall")) R_Wall = inside;
    if (volume.Is("L_Wall")) L_Wall = inside;
    if (volume.Is("BackRunWall")) BackRunWall = inside;
}

void EnemyController::AGR() {
    if (!std::exchange(Agr, true) && !Dead) TakeAggro();
}

void EnemyController::TakeAggro() {
    Agr = cooldown = true;
    NewWait();
    rot();
    Engage();
}

void EnemyController::DMG(bool shock, bool windiness) {
    if (Dead) return;
    if (ES->health <= 0) return Die();
    AGR();
    // `STOP_ACTION` clears `cooldown` and the "Shock" bool, so both are set after it. A shocked
    // enemy then stays out of the free phase until `SHOCK_END`, while a windblown one goes back to
    // it at once.
    if (shock || windiness) STOP_ACTION();
    if (shock) ANIM->SetBool("Shock", true);
    if (windiness) cooldown = true;
}

void EnemyController::ATTACK(int Number) {
    if (ES->health <= 0) return;
    LeaveFreePhase();
    rot();
    attack = Number;
    BeginAttack();
}

void EnemyController::LeaveFreePhase() {
    cooldown = false;
    for (const Name gait : std::to_array<Name>({"Idle", "Run", "Fly"})) ANIM->SetBool(gait, false);
}

void EnemyController::ShowAttack(Name pose) {
    // The old pose is lowered before the new one is raised, so showing the same pose twice leaves
    // it raised.
    ANIM->SetBool(std::exchange(pose_, pose), false);
    ANIM->SetBool(pose, true);
}

void EnemyController::Strike(Name pose) {
    ShowAttack(pose);
    RETURN_AURA_DAMAGE();
}

void EnemyController::BeginFinale(Name pose) {
    inFinale_ = true;
    ShowAttack(pose);
}

void EnemyController::RETURN_AURA_DAMAGE() {
    if (!InReturnAura || ES->health <= 0) return;
    // `Suffer` lowers the health without telling the controller, so `DMG` follows to call `Die` if
    // none is left.
    ES->Suffer(HC->ReturnAuraDamage * HS->SpellDamageMultiplier, HC->ReturnAuraDamageEffect);
    DMG(false, false);
}

void EnemyController::DropAttack() {
    attack = 0;
    // With the leap forgotten, a later touchdown does not call `Land` for an attack that was
    // cancelled.
    leap = Leap::None;
    inFinale_ = false;
    ShowAttack({});
}

void EnemyController::Land() {
    ShowAttack(AttackPose() + "_1");
    Spawn(HC->SneakLockDust, position());
    SOUND_PLAY(HC->GroundingSneakLockSound);
    STOP_VELOCITY();
}

void EnemyController::ATTACK_END() {
    // With no attack running, a late clip callback has no effect. The number is kept in `ended`
    // because `DropAttack` zeroes it before `Resume` needs it.
    if (!attack || !MayEnd()) return;
    const int ended = attack;
    DropAttack();
    rot();
    cooldownTimer = 0;
    NewWait();
    cooldown = true;
    Resume(ended);
}

// Leaves neither an attack nor the free phase behind: the caller must start an attack, set
// `cooldown`, or wait for `SHOCK_END`.
void EnemyController::STOP_ACTION() {
    cooldownTimer = 0;
    NewWait();
    LeaveFreePhase();
    DropAttack();
    ANIM->SetBool("Shock", false);
}

void EnemyController::SHOCK_END() {
    ANIM->SetBool("Shock", false);
    rot();
    NewWait();
    // A timer equal to the wait makes `Waited(1)` true straight away.
    cooldownTimer = cooldownDuration;
    cooldown = true;
}

void EnemyController::STOP_VELOCITY() {
    if (OnGround) RB->velocity = {};
}

void EnemyController::ON_GROUND_TRIGGER_ON() {
    if (OnGroundTrigger) OnGroundTrigger->SetActive(true);
}

// `Integer` leaves out its upper bound, so the roll is 1 to 3 and the index 0 to 2.
void EnemyController::STEP_SOUND() { StepSoundSource->PlayOneShot(StepSound[random().Integer(1, 4) - 1]); }

void EnemyController::SOUND_PLAY(const Sound* clip) { SOUNDSOURCE->PlayOneShot(clip); }

Vec2 EnemyController::ToHero() const { return Vec2(HC->position() - position()); }

void EnemyController::Measure() {
    const Vec2 way = ToHero();
    rangeToHero = way.x;
    heightToHero = way.y;
}

void EnemyController::rot() {
    rangeToHero = ToHero().x;
    if (rangeToHero != 0) Face(rangeToHero > 0);
}

void EnemyController::Face(bool right) {
    rotateRight = right;
    object().SetRotation(Facing(right));
}

void EnemyController::TurnAfterDelay() {
    if (TurnIsDue(direction(), kTurnDelay)) rot();
}

// The turn stays pending once the hero has got behind, even if the hero crosses back, and the
// timer runs only while it is pending. With a delay of 0.4 and frames of 0.15 seconds, the timer
// reads 0.15, 0.3 and 0.45, so the third call returns true and clears both.
bool EnemyController::TurnIsDue(float heading, float delay) {
    if (rangeToHero * heading < 0) rotateReady_ = true;
    if (!rotateReady_ || (rotateTimer += dt()) <= delay) return false;
    rotateReady_ = false;
    rotateTimer = 0;
    return true;
}

float EnemyController::Stride(float pace) const { return pace * ES->SpeedMultiplier * dt(); }

bool EnemyController::ReadyToStrike() const { return cooldown && !ES->Windiness; }

int EnemyController::Pick(std::initializer_list<int> choices) const {
    // For three choices the index runs from 0 to 2. An empty list has nothing to index, so pass at
    // least one.
    return choices.begin()[random().Integer(1, static_cast<int>(choices.size()) + 1) - 1];
}

void EnemyController::NewWait() { cooldownDuration = random().Real(cooldownDurationMin, cooldownDurationMax); }

void EnemyController::OpenCombo(int Number) {
    ATTACK(Number);
    ComboNumber = 1;
}

void EnemyController::Chain(int Number) {
    if (ES->health <= 0) return;
    STOP_VELOCITY();
    // Drops the old attack's leap and finale flag before the next begins; without this they would
    // carry over into it.
    STOP_ACTION();
    ATTACK(Number);
    ++ComboNumber;
}

void EnemyController::ChainByRoll(std::initializer_list<FollowUp> followUps) {
    const int roll = Percent();
    const FollowUp* reached = nullptr;
    // The last entry reached wins, so list them by rising `from`. With entries at 31 and 71, a
    // roll of 20 chains nothing, 50 the first and 80 the second.
    for (const FollowUp& followUp : followUps) {
        if (roll >= followUp.from) reached = &followUp;
    }
    if (!reached) return;
    Chain(reached->attack);
    if (reached->reopens) ComboNumber = 1;
}

void EnemyController::Lunge(float forward, float upward) {
    RB->velocity = {direction() * forward * ES->SpeedMultiplier, upward};
}

Object& EnemyController::SpawnAttack(const Template* source, Vec3 at, Quat turned) const {
    return HC->SpawnAttack(source, at, turned);
}

Object& EnemyController::SpawnAttack(const Template* source, const Object* point) const {
    return SpawnAttack(source, point->position(), rotation());
}

Object& EnemyController::SpawnAlong(const Template* source, const Object* point) const {
    return SpawnAttack(source, point->position(), point->rotation());
}

Object& EnemyController::Throw(const Template* source, const Object* point, Vec2 velocity, float spin) const {
    Object& missile = SpawnAttack(source, point);
    if (auto* body = missile.Get<Body>()) {
        // The velocity is used as given, so a caller mirrors it by `direction()` itself, while the
        // spin adds to what the missile already has.
        body->velocity = velocity;
        body->angularVelocity += spin;
    }
    return missile;
}

void EnemyController::Flash(const Template* missile, Vec3 at, Quat turned) const {
    const Template* effect = nullptr;
    missile->root().ForEach([&](const Object& part) {
        // Reads the template, not a copy, and keeps the first effect found; a hitbox whose
        // `DestrEffect` is null does not end the search.
        if (const auto* hitbox = part.Get<EnemyHitbox>(); hitbox && !effect) effect = hitbox->DestrEffect;
    });
    if (effect) Spawn(effect, at, turned);
}

}  // namespace ember
