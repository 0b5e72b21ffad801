/*
 * Runs a boss who fights in combos of numbered animation events. ChooseAttack opens one by
 * distance and waiting time, ATTACK_ACTION carries out its events, ATTACK_COMBO may chain another
 * attack, and Resume picks the run that follows. The jump keeps its progress in leap, which
 * decides what the same event numbers do before and after the landing.
 */
#include "enemies/skeleton/SkeletonKingCont.h"

#include <algorithm>

#include "engine/animation/AnimationMachine.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "hero/HeroShadowClone.h"

namespace ember {
namespace {

constexpr BossTraits kKing{.coins = 22, .easyCredit = 1056};
constexpr Gait kKingGait{
    .backRunSpeed = 0.75f,
    .charge = Gait::Charge{.speed = 2, .after = 2},
    .stopHeight = kAnyHeight,
    .heedsMarks = false,
};
/// After an attack he may back off from a hero within this, and may charge one beyond it.
constexpr float kCloseRange = 55;
constexpr int kChargeRoll = 60;

/// The shadow rises beside a hero who is between these, and otherwise at a fixed place that is clear of the wall.
constexpr Range kOpenFloor{-60, 180}, kShadowByWall{-50, 170};
constexpr float kShadowDistance = 15;

}  // namespace

SkeletonKingCont::SkeletonKingCont() : WalkingBoss(kKing, kKingGait) {}

void SkeletonKingCont::Describe(Description& type) {
    WalkingBoss::Describe(type);
    type.RequiredFields("EnemyShadowClone", &SkeletonKingCont::EnemyShadowClone, "Attack_1_HeroEffect",
                        &SkeletonKingCont::Attack_1_HeroEffect, "Attack_2_MissileSpawner",
                        &SkeletonKingCont::Attack_2_MissileSpawner, "SwordDust", &SkeletonKingCont::SwordDust, "Ray",
                        &SkeletonKingCont::Ray);
    type.Operation("ATTACK_COMBO", &SkeletonKingCont::ATTACK_COMBO);
}

void SkeletonKingCont::OnLoad(Reader& reader) {
    WalkingBoss::OnLoad(reader);
    // RaiseShadow uses this component without a check, so a template that lacks it is refused at
    // loading.
    if (!EnemyShadowClone->Get<HeroShadowClone>()) reader.node.Fail("the EnemyShadowClone has no", "HeroShadowClone");
}

void SkeletonKingCont::OnFrame() {
    WalkingBoss::OnFrame();
    if (attack == kShadow) Attack_1_HeroEffect->SetPosition(HC->center());
}

void SkeletonKingCont::ChooseAttack() {
    if (!ReadyToStrike()) return;
    // A charge that reaches melee range strikes without the wait.
    if ((Waited(1) || legs.charging()) && HeroInMelee()) {
        OpenCombo(Pick({kShadow, kSpikeWave, kOnslaught, kTwinRays, kJump}));
    } else if (Waited(1.5f) && HeroInBand()) {
        // The wave and the onslaught open a combo only from melee range.
        OpenCombo(Pick({kShadow, kTwinRays, kJump}));
    }
}

void SkeletonKingCont::Resume(int /*endedAttack*/) {
    if (HeroWithin(kCloseRange)) return legs.RollBackRun(*this);
    legs.Run(*this, Percent() >= kChargeRoll ? RunType::Charge : RunType::Forward);
}

void SkeletonKingCont::ATTACK_ACTION(int Number) {
    if (attack == kShadow) RaiseShadow();
    if (attack == kSpikeWave && Number == 0) Lunge(140);
    if (attack == kSpikeWave && Number == 1) SendWave(Attack_2_MissileSpawner, SpawnPos->position(), rotateRight);
    if (attack == kOnslaught && (Number == 0 || Number == 3)) Lunge(75);
    if (attack == kOnslaught && Number == 1) SpawnAlong(SwordDust, SpawnPos);
    // From 100 to 300, as Reach() adds 0 to 200.
    if (attack == kOnslaught && Number == 2) Lunge(Reach() + 100);
    if (attack == kTwinRays) CastRays();
    if (attack == kJump) JumpEvent(Number);
}

void SkeletonKingCont::ATTACK_COMBO() {
    // The choices below go by the hero's distance, so it is measured anew first.
    Measure();
    if (!OnGround || ComboNumber != 1) return;
    if (attack == kSpikeWave || attack == kOnslaught) {
        const int other = attack == kSpikeWave ? kOnslaught : kSpikeWave;
        if (HeroInBand()) ChainByRoll({{55, other}, {70, kTwinRays, true}, {85, kJump, true}});
        // In melee range the other of the two sword attacks is not among the choices.
        if (HeroInMelee()) ChainByRoll({{70, kTwinRays, true}, {85, kJump, true}});
    } else if (leap == Leap::Landed) {
        if (HeroInBand()) ChainByRoll({{55, kSpikeWave}, {70, kOnslaught, true}, {85, kTwinRays, true}});
        if (HeroInMelee()) ChainByRoll({{70, kTwinRays, true}});
    }
}

void SkeletonKingCont::RaiseShadow() const {
    const float heroX = HC->position().x;
    // Between the bounds the shadow rises 15 to either side: a hero at 100 gets 85 or 115. One at
    // 190 gets 170, and one at -60 gets -50, as the bounds themselves count as by the wall.
    const float x = heroX <= kOpenFloor.min   ? kShadowByWall.min
                    : heroX >= kOpenFloor.max ? kShadowByWall.max
                                              : heroX + kShadowDistance * static_cast<float>(Pick({-1, 1}));
    Object& shadow = Spawn(EnemyShadowClone, {x, kArenaFloor, 0}, SpawnPos->rotation());
    shadow.Get<HeroShadowClone>()->Hero = HC;
    // The clone takes over the hero's present AttackType, once, as it is spawned.
    shadow.Get<AnimationMachine>()->SetFloat("AttackType", HC->Anim->GetFloat("AttackType"));
}

void SkeletonKingCont::CastRays() const {
    for (const bool right : {true, false}) SpawnAttack(Ray, SpawnPos->position(), Facing(right));
    Flash(Ray, SpawnPos->position(), kNoRotation);  // The rays go both ways.
    SpawnAlong(SwordDust, SpawnPos);
}

// He jumps over the hero, slides back at it, and comes to rest with his back turned.
void SkeletonKingCont::JumpEvent(int event) {
    if (leap == Leap::Landed) {
        if (event == 0) Lunge(-150);
        // He faces right when the hero is on his left. With the hero exactly level there is no
        // side to turn from, so he keeps his facing.
        if (event == 1 && ToHero().x != 0) Face(ToHero().x < 0);
    } else {
        if (event == 0) Lunge(Reach() + 25, 70);
        if (event == 1) leap = Leap::Airborne;
    }
}

// A hero 40 ahead gives 100, one at 80 or more gives 200, and a negative distance adds nothing.
float SkeletonKingCont::Reach() const { return std::clamp(2.5f * Ahead(), 0.f, 200.f); }

}  // namespace ember
