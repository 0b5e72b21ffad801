#include "enemies/troll/TrollPriestCont.h"

#include "enemies/common/EnemyStats.h"
#include "enemies/troll/TrollWizardCont.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/ObjectMove.h"

namespace ember {
namespace {

constexpr BossTraits kPriest{.coins = 8, .easyCredit = 384, .partner = true};
constexpr float kDashSeconds = 0.6f, kSkidSpeed = 50;
/// The end of a dash starts the next stage of the hunt, but this one runs out with its clip.
constexpr int kLastStage = 2;
constexpr float kBarrageSpeed = 55;
/// He appears this far from the hero. Behind one who has left the open floor, he appears at the arena's end instead.
constexpr float kTeleportDistance = 30, kOpenFloor = 70, kArenaEnd = 125;

/// Where a teleport puts him: at `x` from the hero, or at `x` in the arena; and the way he then faces.
struct Landing {
    bool besideHero;
    float x;
    bool facingRight;
};
constexpr Landing kRightOfHero{true, kTeleportDistance, false}, kLeftOfHero{true, -kTeleportDistance, true};
constexpr Landing kLeftEnd{false, -kArenaEnd, true}, kRightEnd{false, kArenaEnd, false};
/// By where the hero is: left of the open floor, on it, right of it; then by a roll of 1 or 2.
constexpr Landing kLandings[3][2]{
    {kRightOfHero, kLeftEnd},
    {kRightOfHero, kLeftOfHero},
    {kLeftOfHero, kRightEnd},
};

}  // namespace

TrollPriestCont::TrollPriestCont() : TrollBoss(kPriest) {}

void TrollPriestCont::Describe(Description& type) {
    TrollBoss::Describe(type);
    type.RequiredFields("TrollWizard", &TrollPriestCont::TrollWizard, "Attack_1_DashVelocity",
                        &TrollPriestCont::Attack_1_DashVelocity, "Exp_3", &TrollPriestCont::Exp_3, "Missile_2",
                        &TrollPriestCont::Missile_2, "SpawnPos_2", &TrollPriestCont::SpawnPos_2, "MissileRot",
                        &TrollPriestCont::MissileRot);
}

void TrollPriestCont::OnFrame() {
    if (Attack_1_Dash) Dash();
    TrollBoss::OnFrame();
}

EnemyController& TrollPriestCont::partner() const { return *TrollWizard; }

// All that he decides for himself is when to give ground.
void TrollPriestCont::ChooseAttack() {
    if (ReadyToStrike() && Waited(1) && HeroInMelee() && Pick({true, false, false})) BackOff();
}

void TrollPriestCont::Obey(int order) {
    if (ES->Shock || ES->Windiness) return;
    order == kArenaBlast && !cooldown ? rot() : ATTACK(order);
}

void TrollPriestCont::BeginAttack() {
    TrollBoss::BeginAttack();
    RETURN_AURA_DAMAGE();
}

void TrollPriestCont::ATTACK_ACTION(int Number) {
    if (attack == kHunt && Number == 0) Teleport();
    if (attack == kHunt && Number == 1) {
        Attack_1_Dash = true;
        Lunge(Attack_1_DashVelocity);
    }
    if (attack == kArenaBlast) SpawnAttack(Exp_3, kArenaCenter);
    if (attack == kMissiles) Shoot(Missile);
    if (attack == kFar) ShootAtHero();
    if (attack == kBarrage) {
        if (auto* flight = Shoot(Missile_2).Get<ObjectMove>()) flight->speedX = kBarrageSpeed;
    }
}

void TrollPriestCont::DropAttack() {
    TrollBoss::DropAttack();
    StopDash();
    huntStage_ = 0;
}

void TrollPriestCont::Resume(int endedAttack) {
    if (endedAttack == kHunt) TrollWizard->ATTACK_1_END();
    TrollBoss::Resume(endedAttack);
}

void TrollPriestCont::Teleport() {
    const float heroX = HC->position().x;
    const int place = heroX < -kOpenFloor ? 0 : heroX > kOpenFloor ? 2 : 1;
    const Landing& landing = kLandings[place][Pick({0, 1})];
    object().SetPosition({landing.besideHero ? heroX + landing.x : landing.x, position().y, 0});
    Face(landing.facingRight);
}

void TrollPriestCont::Dash() {
    dashTimer_ += Stride(1);
    if (dashTimer_ < kDashSeconds && !AtWallAhead()) return Lunge(Attack_1_DashVelocity);
    StopDash();
    Lunge(kSkidSpeed);
    if (huntStage_ >= kLastStage) return;
    ++huntStage_;
    ShowAttack(Name("Attack_1_") + huntStage_);
}

void TrollPriestCont::StopDash() {
    Attack_1_Dash = false;
    dashTimer_ = 0;
}

void TrollPriestCont::ShootAtHero() const {
    SpawnPos_2->LookAt(HC->center());
    SpawnAttack(Missile_2, SpawnPos_2->position(), MissileRot->rotation());
    SpawnAttack(MissileSpawnEffect, SpawnPos_2);
}

}  // namespace ember
