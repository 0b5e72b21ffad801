/*
 * Runs a boss through two forms that share one set of hooks. On foot, Chase and Move defer to the
 * walking base and ChooseAttack picks by distance; in the air, `steering` moves it and Chase picks
 * the attack itself. OnStep carries the movement that lasts through an attack, while ATTACK_ACTION
 * handles its marked frames. The first death on foot starts the transformation, TO_STAGE_2_END
 * switches `Stage`, and the next death is final. As both forms number their attacks from 1,
 * `attack` has a meaning only together with `Stage`, which Running checks.
 */
#include "enemies/goblin/MechoGoblinCont.h"

#include <algorithm>

#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Template.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr BossTraits kMech{.coins = 10, .easyCredit = 480};
constexpr Gait kMechGait{.backRunSpeed = 0.75f, .backRunLimit = 1.5f, .stopHeight = kAnyHeight, .heedsWalls = false};
/// The change of stage undoes this many soft phases, however many there were.
constexpr float kUndonePhases = 3;

/// In the air its wait runs with the hero within the first, and it attacks within the second and at these heights.
constexpr float kWaitRange = 90, kAirRange = 55;
constexpr Range kAirHeights{-2, 4};
constexpr float kDropSpeed = 45, kRecoilSpeed = 14;

/// For the overhead volley it climbs at a factor of its `speed`, and holds its place once it is within the slack.
constexpr float kClimbSpeed = 2.25f, kClimbHeight = 34, kHoldHeight = 35;
// Sideways first, then in height.
constexpr Vec2 kHoldSlack{2, 2.5f};

/// The paces of falling missiles, muzzle by muzzle.
constexpr Range kRainPaces[] = {{1.75f, 2.2f}, {1.3f, 1.625f}, {0.9f, 1.2f}, {0.6f, 0.85f}, {0.4f, 0.55f}};
// Entry i belongs to muzzle i, so three entries use only the first three muzzles.
constexpr Range kFastDropPaces[] = {{2.1f, 2.3f}, {1.3f, 1.6f}, {0.65f, 0.8f}};
constexpr Range kSlowDropPaces[] = {{1.7f, 2}, {0.9f, 1.2f}, {0.55f, 0.55f}};

}  // namespace

MechoGoblinCont::MechoGoblinCont() : WalkingBoss(kMech, kMechGait) {}

void MechoGoblinCont::Describe(Description& type) {
    WalkingBoss::Describe(type);
    type.Required("MoveObjSpeedRotation", &MechoGoblinCont::steering, &Steering::MoveObjSpeedRotation);
    type.RequiredFields("SpawnPos_2", &MechoGoblinCont::SpawnPos_2, "SpawnPos_3", &MechoGoblinCont::SpawnPos_3,
                        "SpawnPos_4", &MechoGoblinCont::SpawnPos_4, "SpawnPos_5", &MechoGoblinCont::SpawnPos_5,
                        "Att_2_MoveObject", &MechoGoblinCont::Att_2_MoveObject, "Attack_1_2_Speed",
                        &MechoGoblinCont::Attack_1_2_Speed, "Rocket", &MechoGoblinCont::Rocket, "RocketShostEffect",
                        &MechoGoblinCont::RocketShostEffect, "BladeThrowEffect", &MechoGoblinCont::BladeThrowEffect,
                        "Bullet", &MechoGoblinCont::Bullet, "RocketDown", &MechoGoblinCont::RocketDown, "BulletDown",
                        &MechoGoblinCont::BulletDown);
    type.Field("UnParentObjects", &MechoGoblinCont::UnParentObjects);
    type.Required("CrashRange", &MechoGoblinCont::CrashRange);
    type.Operations("TO_STAGE_2_END", &MechoGoblinCont::TO_STAGE_2_END, "CLEAR_OF_WALLS",
                    &MechoGoblinCont::CLEAR_OF_WALLS);
}

// The base loads first, so the templates are filled in before they are looked into. Rain uses the
// machine of each missile without a check and relies on this one.
void MechoGoblinCont::OnLoad(Reader& reader) {
    WalkingBoss::OnLoad(reader);
    for (const Template* falling : {RocketDown, BulletDown}) {
        if (!falling->Get<AnimationMachine>()) reader.node.Fail("a falling missile has no", "AnimationMachine");
    }
}

void MechoGoblinCont::OnStep() {
    WalkingBoss::OnStep();
    // Attack 1 is a salvo here but a rocket on foot; the overload of Running chosen by the
    // enumerator's type tells them apart.
    if (Running(kSalvo)) steering.Slide(*this, Att_2_MoveObject->right() * Attack_1_2_Speed);
    if (Running(kStrafingDrop) && !strafeOver_) steering.Slide(*this, Att_2_MoveObject->right() * kDropSpeed);
    if (Running(kOverhead)) KeepOverhead();
    if (Running(kBullets)) steering.Slide(*this, object().right() * -kRecoilSpeed);
}

void MechoGoblinCont::Chase() {
    if (!flying()) return WalkingBoss::Chase();
    steering.Decide(*this, kWaitRange);
    if (ReadyToStrike(kAirHeights) && Waited(1) && HeroWithin(kAirRange)) {
        ATTACK(Pick({kSalvo, kStrafingDrop, kOverhead, kBullets}));
    }
}

void MechoGoblinCont::Move() { flying() ? steering.Pursue(*this) : WalkingBoss::Move(); }

void MechoGoblinCont::ChooseAttack() {
    // The hero in the band has to be waited for longer, 1.5 against 1, and there the lunge gives
    // way to the rain of rockets.
    if (!ReadyToStrike()) return;
    if (Waited(1) && HeroInMelee()) {
        ATTACK(Pick({kRocket, kBlade, kLunge}));
    } else if (Waited(1.5f) && HeroInBand()) {
        ATTACK(Pick({kRocket, kRocketRain, kBlade}));
    }
}

// The overhead volley shows its pose later, from KeepOverhead, once it has reached its place;
// shown now, its rockets could leave during the climb.
void MechoGoblinCont::BeginAttack() { Strike(Running(kOverhead) ? Name{} : AttackPose()); }

// Resets what one attack leaves for the next. With `strafeOver_` still true the next drop wouldn't
// strafe, and with `overhead_` still at Hanging the next volley would neither climb nor show its
// pose.
void MechoGoblinCont::DropAttack() {
    WalkingBoss::DropAttack();
    strafeOver_ = false;
    overhead_ = Overhead::Climbing;
    steering.allSpeed = 0;
}

void MechoGoblinCont::KeepOverhead() {
    if (overhead_ == Overhead::Climbing) {
        steering.Home(*this, kClimbSpeed, {0, kClimbHeight});
        // `heightToHero` is negative while the hero is below. With the hero 34 below, -34 + 35
        // gives 1, which is within 2.5, so the climb ends; at 30 below the sum is 5 and it goes
        // on.
        if (!HeroWithin(kHoldSlack.x) || std::abs(heightToHero + kHoldHeight) > kHoldSlack.y) return;
        overhead_ = Overhead::Holding;
        ShowAttack(AttackPose());
    }
    // A separate test rather than an else, so that it takes its exact place in the same step in
    // which the climb ends.
    if (overhead_ == Overhead::Holding) steering.Place(*this, HC->position() + Vec3{0, kHoldHeight, 0});
}

// The fourth attack's events do the same in either stage: the lunge's clip marks 0, and the bullets' clip 1.
void MechoGoblinCont::ATTACK_ACTION(int Number) {
    const bool fourth = Running(kLunge) || Running(kBullets);
    if (fourth && Number == 0) Lunge(125);
    if (fourth && Number == 1) {
        for (const Object* muzzle : Salvo()) SpawnAttack(Bullet, muzzle);
        FlashSalvo();
    }
    flying() ? FlyerEvent(Number) : WalkerEvent();
}

void MechoGoblinCont::WalkerEvent() {
    if (Running(kRocket)) {
        SpawnAlong(Rocket, SpawnPos);
        FlashAt(SpawnPos);
    } else if (Running(kRocketRain)) {
        Rain(RocketDown, kRainPaces);
        FlashAt(SpawnPos).SetScale({2, 2});
    } else if (Running(kBlade)) {
        Spawn(BladeThrowEffect, SpawnPos->position());
    }
}

void MechoGoblinCont::FlyerEvent(int event) {
    // A salvo fires at each of its events, whatever their number, but the overhead volley only at
    // event 0, for its event 1 lets go of the hero.
    if (Running(kSalvo) || (Running(kOverhead) && event == 0)) {
        for (const Object* muzzle : Salvo()) SpawnAlong(Rocket, muzzle);
        FlashSalvo();
    } else if (Running(kStrafingDrop) && (event == 1 || event == 2)) {
        Rain(BulletDown, event == 1 ? kFastDropPaces : kSlowDropPaces);
        FlashSalvo();
    } else if (Running(kStrafingDrop) && event == 0) {
        strafeOver_ = true;
    } else if (Running(kOverhead) && event == 1) {
        // From here KeepOverhead does nothing, so the hero can move out from under it.
        overhead_ = Overhead::Hanging;
        steering.AimAtHero(*this);
    }
}

// There must be no more paces than the five muzzles, for the index isn't checked. Each missile
// draws its own pace, so those of one rain come down spread out in time.
void MechoGoblinCont::Rain(const Template* missile, std::span<const Range> paces) const {
    const std::array muzzles{SpawnPos.get(), SpawnPos_2.get(), SpawnPos_3.get(), SpawnPos_4.get(), SpawnPos_5.get()};
    for (size_t i = 0; i < paces.size(); ++i) {
        SpawnAttack(missile, muzzles[i]).Get<AnimationMachine>()->SetFloat("Speed", random().Real(paces[i]));
    }
}

void MechoGoblinCont::FlashSalvo() const {
    for (const Object* muzzle : Salvo()) {
        auto* voice = FlashAt(muzzle).Get<SoundSource>();
        // Only the flash at `SpawnPos` keeps its voice. The others are silenced so that three
        // don't sound at once, and a flash without a voice is left alone.
        if (voice && muzzle != SpawnPos.get()) voice->SetEnabled(false);
    }
}

Object& MechoGoblinCont::FlashAt(const Object* muzzle) const {
    return Spawn(RocketShostEffect, muzzle->position(), muzzle->rotation());
}

void MechoGoblinCont::Die() {
    if (flying()) return WalkingBoss::Die();
    // Sets the flag and reads its old value in one go, so further deaths during the transformation
    // don't start it again. `ToStage_2` stays true afterwards; in the air the line above takes
    // over.
    if (std::exchange(ToStage_2, true)) return;
    STOP_ACTION();
    ShiftWaits(kUndonePhases * SoftPhaseCooldownMinus);
    SoftPhase = 1;
    ShowBar(false);
    STOP_VELOCITY();
    // A kinematic body isn't pulled down by gravity, which the flight to come needs.
    RB->bodyType = BodyType::Kinematic;
    ANIM->SetBool("ToStage_2", true);
}

// Everything after the change of `Stage` runs as a flyer: the attack numbers take their other
// meaning, Move follows `steering`, and Die no longer transforms it. A new wait begins too, so it
// doesn't attack at once.
void MechoGoblinCont::TO_STAGE_2_END() {
    for (Object* part : UnParentObjects) part->SetParent(nullptr);
    ES->health = ES->maxHealth;
    ES->healthChange(0);
    ShowBar(true);
    Stage = Form::Flyer;
    ANIM->SetFloat("Stage", static_cast<float>(Stage));
    ANIM->SetBool("ToStage_2", false);
    steering.Start(*this);
    steering.AimAtHero(*this);
    cooldown = true;
    NewWait();
    rot();
}

void MechoGoblinCont::CLEAR_OF_WALLS() {
    // Only x is limited. With a range of -20 to 20, an x of 26 becomes 20 and an x of 5 stays.
    object().SetPosition({std::clamp(position().x, CrashRange.min, CrashRange.max), position().y, 0});
}

void MechoGoblinCont::CAM_ON_BOSS() { HC->camFollowObject->SetPosition(ES->DamagePosition->position()); }

void MechoGoblinCont::STEP_SOUND() {
    WalkingBoss::STEP_SOUND();
    Spawn(OnGroundSmoke, SpawnPos->position());
}

}  // namespace ember
