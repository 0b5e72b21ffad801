/*
 * Runs a flying boss whose attacks are split between clip events and physics steps. `ChooseAttack`
 * picks one, `BeginAttack` starts it, `ATTACK_ACTION` fires its effects, and `OnStep` moves the
 * body at the speed that the clip writes into `AnimationFloat`. The two sweeps first fly to a
 * starting point, with `approaching_` holding back their pose and slide until they arrive.
 * `DropAttack` clears the state that the sweeps share, so that an attack cut short leaves nothing
 * to the next.
 */
#include "enemies/demon/DemonBossCont.h"

#include <algorithm>

#include "enemies/common/Loot.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/CeilingLaser.h"
#include "level/GoldGet.h"
#include "level/LinkToObjects.h"

namespace ember {
namespace {

constexpr float kPrize = 2500, kReplayPrize = 208, kPrizeScale = 2.5f;
constexpr BossTraits kDemonLord{.coins = 1, .easyCredit = kPrize};

constexpr float kWaitRange = 90, kAttackRange = 60;
constexpr Range kAttackHeights{-1, 3};

/// A sweep to the right is aimed to start at `offset` from the hero, and does once the hero is so far ahead and above.
struct SweepStart {
    Vec2 offset;
    Range ahead, above;
};
// Each window must contain its offset with the signs turned, or the approach would never end: -30,
// 23 puts the hero 30 ahead and 23 below, within 28 to 32 and -25 to -22.
constexpr SweepStart kHighSweep{{-30, 23}, {28, 32}, {-25, -22}}, kLowSweep{{-55, -8}, {53, 57}, {6, 10}};
constexpr float kApproachHaste = 2.25f;
constexpr int kFirePasses = 2;
constexpr Toss kFireball{{-35, 35}, {35, 65}};

constexpr float kBeamRecoil = 18;
constexpr float kLowLaserStart = -400;
/// The row's beams among its `LinkToObjects`, and how far each strays.
constexpr int kFirstBeam = 10, kLastBeam = 18;
constexpr Dice kBeamShift{-15, 15};

/// Dying, it comes down within this of the arena's centre, by this share of the way in a second.
constexpr float kGraveRange = 90, kSinkRate = 2.5f;

}  // namespace

DemonBossCont::DemonBossCont() : BossEnemy(kDemonLord) {}

void DemonBossCont::Describe(Description& type) {
    BossEnemy::Describe(type);
    type.Required("MoveObjSpeedRotation", &DemonBossCont::steering, &Steering::MoveObjSpeedRotation);
    type.Field("AnimationFloat", &DemonBossCont::AnimationFloat);
    type.RequiredFields("FireExp", &DemonBossCont::FireExp, "VolcanoFireball", &DemonBossCont::VolcanoFireball,
                        "Attack_3_Exp", &DemonBossCont::Attack_3_Exp, "Attack_3_ExpSpawner",
                        &DemonBossCont::Attack_3_ExpSpawner);
    type.Numbered("VolcanoObj_", &DemonBossCont::VolcanoObj);
    type.RequiredFields("CeilingLaserObj", &DemonBossCont::CeilingLaserObj, "Attack_5_Laser",
                        &DemonBossCont::Attack_5_Laser, "Laser_1", &DemonBossCont::Laser_1, "Laser_2",
                        &DemonBossCont::Laser_2);
}

void DemonBossCont::OnStart() {
    BossEnemy::OnStart();
    for (AnimationMachine* volcano : VolcanoObj) {
        volcano->SetTrigger("StartIdle");
        volcano->SetBool("Idle", true);
        volcano->SetFloat("Type", 1);
    }
}

// It has no ground sensor: the slam lands by its height alone.
void DemonBossCont::OnFrame() {
    // Set before the base class runs, so that it works with this frame's height.
    OnGround = position().y <= kArenaFloor;
    BossEnemy::OnFrame();
}

void DemonBossCont::OnStep() {
    BossEnemy::OnStep();
    if (Dead) return Sink();
    // `Approach` may clear the flag, and then the sweep's slide begins in this same step.
    if (approaching_) Approach();
    const Vec3 climb = object().up() * AnimationFloat;
    if (Sweeping() && !approaching_) steering.Slide(*this, SpawnPos->right() * AnimationFloat);
    if (attack == kBeam) steering.Slide(*this, climb - object().right() * kBeamRecoil);
    // Once `Land` has put it on the floor, the clip's upward speed must no longer move it.
    if (attack == kSlam && leap != Leap::Landed) steering.Slide(*this, climb);
}

// It flies through walls and floor, and a coin that it dropped in there would be lost.
void DemonBossCont::Sink() {
    const Vec3 grave{std::clamp(position().x, -kGraveRange, kGraveRange), kArenaFloor, 0};
    // Each step covers a share of what is left, so it slows as it nears the grave. From x = 120
    // the target is 90, and a step of 0.02 s covers 5% of the 30 between, to 118.5.
    steering.Place(*this, glm::mix(position(), grave, kSinkRate * dt()));
}

void DemonBossCont::Gild(Object& coin, bool replay) const {
    coin.SetScale(Vec2{kPrizeScale});
    coin.Get<GoldGet>()->gold = replay ? kReplayPrize : kPrize;
}

void DemonBossCont::Engage() {
    steering.Start(*this);
    steering.AimAtHero(*this);
}

void DemonBossCont::Chase() {
    steering.Decide(*this, kWaitRange);
    ChooseAttack();
}

void DemonBossCont::ChooseAttack() {
    // The hero must be nearly level, from 1 below to 3 above, as well as within 60, before any
    // attack is picked.
    if (!ReadyToStrike() || !Waited(1) || !kAttackHeights.Contains(heightToHero) || !HeroWithin(kAttackRange)) return;
    ATTACK(Pick({kFireSweeps, kFireballSweep, kSlam, kVolcanoes, kBeam, kFloorLasers}));
}

void DemonBossCont::BeginAttack() {
    // A sweep doesn't show its pose yet; `Approach` does that at the starting point.
    approaching_ = Sweeping();
    Strike(approaching_ ? Name() : AttackPose());
}

void DemonBossCont::DropAttack() {
    BossEnemy::DropAttack();
    approaching_ = false;
    // A count left at 1 would end the next fire sweeps after a single pass.
    passes_ = 0;
    steering.allSpeed = 0;
}

void DemonBossCont::Approach() {
    const SweepStart& start = attack == kFireSweeps ? kHighSweep : kLowSweep;
    // The direction mirrors the offset, so one table serves both sides: with a direction of -1, an
    // offset of -30 becomes 30. The range below is multiplied likewise, which makes "ahead"
    // positive whichever way it faces.
    steering.Home(*this, kApproachHaste, start.offset * Vec2{direction(), 1});
    if (!start.ahead.Contains(rangeToHero * direction()) || !start.above.Contains(heightToHero)) return;
    approaching_ = false;
    ANIM->SetBool("Idle", false);
    ShowAttack(AttackPose());
}

void DemonBossCont::ATTACK_ACTION(int Number) {
    switch (attack) {
        case kFireSweeps: return FireSweep(Number);
        case kFireballSweep: return ThrowFireball();
        case kSlam:
            // The slam comes down on the arena's centre line, at x = 0, from the height it has
            // already reached.
            steering.Place(*this, {0, position().y, 0});
            leap = Leap::Airborne;
            return;
        case kVolcanoes: return Erupt(Number);
        case kBeam: return Attack_5_Laser->SetTrigger("End");
        case kFloorLasers: return RaiseLasers(Number);
    }
}

void DemonBossCont::FireSweep(int event) {
    if (event == kDropFire) SpawnAttack(FireExp, SpawnPos->position());
    // This event has an effect only after the second pass; after the first, the count is 1 and the
    // attack goes on.
    if (event == kSweepsOver && passes_ == kFirePasses) ATTACK_END();
    if (event != kPassOver) return;
    ++passes_;
    if (passes_ < kFirePasses) {
        ShowAttack({});
        ANIM->SetBool("Idle", true);
        // The first pass ends on the hero's far side, so it turns and approaches again for a pass
        // the other way. The second raises the count to 2, starts no further approach and leaves
        // the ending to `kSweepsOver`.
        Face(!rotateRight);
        approaching_ = true;
    }
}

void DemonBossCont::ThrowFireball() {
    Object& fireball = SpawnAttack(VolcanoFireball, SpawnPos->position());
    if (auto* body = fireball.Get<Body>()) body->velocity = kFireball(random());
    SOUND_PLAY(HC->MagicWhoosh);
}

void DemonBossCont::Land() {
    // It is set on the floor first, because the explosion and both waves start from its position.
    steering.Place(*this, {position().x, kArenaFloor, 0});
    ShowAttack("Attack_3_1");
    SpawnAttack(Attack_3_Exp, position());
    for (const bool right : {true, false}) SendWave(Attack_3_ExpSpawner, position(), right);
}

void DemonBossCont::Erupt(int event) {
    // Events 0 to 4 index the five volcanoes directly, so the bounds check also keeps the laser's
    // 5 out of the array.
    if (event >= 0 && event < kCeilingLaser) VolcanoObj[event]->SetTrigger("Shot");
    if (event != kCeilingLaser) return;
    CeilingLaserObj->LASER_SPAWN();
    if (!CeilingLaserObj->las) return;
    // Without its second part the laser spares the boss.
    if (Object* burner = CeilingLaserObj->las->Get<LinkToObjects>()->Obj[1]) burner->Destroy();
}

void DemonBossCont::RaiseLasers(int event) {
    if (event == kLowLaser) {
        auto* laser = SpawnAttack(Laser_1, {kLowLaserStart, kArenaFloor, 0}).Get<AnimationMachine>();
        if (laser) laser->SetBool("Shot", true);
    }
    if (event != kBeamRow) return;
    const auto* row = SpawnAttack(Laser_2, {0, kArenaFloor, 0}).Get<LinkToObjects>();
    // Parts 10 to 18 make nine beams at most. A part without an animation machine is skipped, and
    // without a row the loop doesn't start.
    for (int part = kFirstBeam; row && part <= kLastBeam; ++part) {
        if (auto* beam = row->Part<AnimationMachine>(part)) {
            beam->SetBool("Shot", true);
            // Each beam rolls its own shift, so the gaps between them vary from cast to cast.
            beam->object().SetPosition(beam->position() + Vec3{kBeamShift(random()), 0, 0});
        }
    }
}

}  // namespace ember
