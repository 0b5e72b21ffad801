/*
 * Fights as one half of a pair, whose other half, the priest, takes orders through `Obey`. An
 * attack chosen here begins here and is passed on at once, except `kArenaBlast`, which is passed
 * on at its step 1. The hunt is the attack that lasts over many frames: `RunDrops` turns it on,
 * `OnFrame` keeps dropping explosions, and `ATTACK_1_END` or `DropAttack` turns it off.
 */
#include "enemies/troll/TrollWizardCont.h"

#include "enemies/common/Loot.h"
#include "enemies/troll/TrollPriestCont.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr BossTraits kWizard{.coins = 8, .easyCredit = 384};
/// He gives no order until the priest has been free for this long.
constexpr float kPriestRest = 0.25f;
/// Added to his wait, as the priest's blast comes after his own.
constexpr float kRestAfterBlast = 1.9f;

constexpr float kRaySpacing = 20, kRayTop = -115;
constexpr Dice kRayShift{-19, 19}, kRayTilt{-7, 7};

}  // namespace

TrollWizardCont::TrollWizardCont() : TrollBoss(kWizard) {}

void TrollWizardCont::Describe(Description& type) {
    TrollBoss::Describe(type);
    type.RequiredFields("TrollPriest", &TrollWizardCont::TrollPriest, "Exp", &TrollWizardCont::Exp,
                        "Attack_1_SpawnExpCycle", &TrollWizardCont::Attack_1_SpawnExpCycle, "Exp_2",
                        &TrollWizardCont::Exp_2, "Exp_4_Spawner", &TrollWizardCont::Exp_4_Spawner, "Ray",
                        &TrollWizardCont::Ray);
}

void TrollWizardCont::OnStart() {
    // Comes first, so that the partner is already active when the base class starts.
    TrollPriest->object().SetActive(true);
    TrollBoss::OnStart();
}

void TrollWizardCont::OnFrame() {
    if (Attack_1_ExpSpawns) DropExplosions();
    TrollBoss::OnFrame();
}

void TrollWizardCont::AGR() {
    if (!Agr) CAM_ON_HERO();
    TrollBoss::AGR();
}

EnemyController& TrollWizardCont::partner() const { return *TrollPriest; }

void TrollWizardCont::ChooseAttack() {
    if (!TrollPriest->cooldown || TrollPriest->cooldownTimer < kPriestRest) return;
    if (ReadyToStrike() && Waited(1) && HeroInMelee()) RollAttack();
    // `ReadyToStrike` is asked again because the line above may just have begun an attack.
    if (ReadyToStrike() && Waited(1.5f) && HeroInBand()) RollAttack();
}

// A roll of 1 is a back-run, unless he is in one.
void TrollWizardCont::RollAttack() {
    constexpr Attack kFromTwo[] = {kHunt, kArenaBlast, kMissiles, kNear, kNear, kBarrage};
    int roll = random().Integer(1, 8);
    if (roll == 1 && legs.runType() != RunType::Backward) return BackOff();
    if (roll == 1) roll = random().Integer(2, 8);
    ATTACK(kFromTwo[roll - 2]);
}

void TrollWizardCont::BeginAttack() {
    // Copied before the base call, so that the priest gets the attack as it was chosen, whatever
    // that call does to `attack`.
    const int order = attack;
    TrollBoss::BeginAttack();
    if (order != kArenaBlast) TrollPriest->Obey(order);
    RETURN_AURA_DAMAGE();
}

void TrollWizardCont::ATTACK_ACTION(int Number) {
    if (attack == kHunt) RunDrops(true);
    if (attack == kArenaBlast && Number == 0) SpawnAttack(Exp_2, kArenaCenter);
    if (attack == kArenaBlast && Number == 1) TrollPriest->Obey(kArenaBlast);
    if (attack == kMissiles) Shoot(Missile);
    if (attack == kFar) SendWave(Exp_4_Spawner, SpawnPos->position(), rotateRight);
    if (attack == kBarrage) CastRays();
}

void TrollWizardCont::ATTACK_1_END() {
    if (attack != kHunt) return;
    ShowAttack("Attack_1_Stop");
    RunDrops(false);
}

void TrollWizardCont::DropAttack() {
    TrollBoss::DropAttack();
    // Needed here because `ATTACK_1_END` returns early once `attack` is no longer `kHunt`, which
    // would leave the drops running.
    RunDrops(false);
}

void TrollWizardCont::Resume(int endedAttack) {
    if (endedAttack == kArenaBlast) cooldownTimer = -kRestAfterBlast;
    TrollBoss::Resume(endedAttack);
}

void TrollWizardCont::RunDrops(bool running) {
    Attack_1_ExpSpawns = running;
    // Cleared at the start too, so the first drop comes a whole cycle after the order.
    dropTimer_ = 0;
}

void TrollWizardCont::DropExplosions() {
    // Time beyond the cycle is discarded, so gaps round up to whole frames: a cycle of 0.5 with
    // strides of 0.2 drops every 0.6.
    if ((dropTimer_ += Stride(1)) >= Attack_1_SpawnExpCycle) {
        SpawnAttack(Exp, {HC->position().x, position().y, 0}, SpawnPos->rotation());
        dropTimer_ = 0;
    }
    // A priest who has been stopped, or who never took the order, won't report the hunt's end.
    if (TrollPriest->attack != kHunt) ATTACK_1_END();
}

void TrollWizardCont::CastRays() const {
    // Thirteen rays centred from -120 to 120, each shifted by up to 19: place 3 with a shift of -5
    // stands at 55. Shift and tilt are drawn ray by ray, so another order of places gives another
    // pattern for the same seed.
    for (const int place : {0, -1, -2, -3, -4, -5, -6, 1, 2, 3, 4, 5, 6}) {
        const float x = kRayShift(random()) + kRaySpacing * static_cast<float>(place);
        Object& ray = SpawnAttack(Ray, {x, kRayTop, 0}, Roll(kRayTilt(random())));
        if (auto* voice = ray.Get<SoundSource>(); voice && place == 0) voice->volume = 1;  // One sounds for all.
    }
}

}  // namespace ember
