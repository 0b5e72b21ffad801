/*
 * Carries a boss through its fight on top of what EnemyController does. AGR opens the fight, DMG
 * shortens the waits as health falls, and Die takes the bar and music away again. The steps for
 * the camera, payout, victory and end of the level are registered by name in Describe, and no
 * method here calls them. The traits set the payout and the shakes, and make a partner skip the
 * opening and the soft phases.
 */
#include "enemies/common/BossEnemy.h"

#include "enemies/common/EnemyDamageSpawner.h"
#include "enemies/common/EnemyStats.h"
#include "enemies/common/Loot.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/EndLevelScript.h"
#include "level/GoldGet.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr int kSoftPhases = 4;
constexpr float kCoinWorth = 4;
constexpr float kUnhurtBonus = 2;
constexpr float kReplayCredit = 0.25f;

}  // namespace

void BossEnemy::Describe(Description& type) {
    EnemyController::Describe(type);
    type.Fields("SoftPhaseCooldownMinus", &BossEnemy::SoftPhaseCooldownMinus, "Height", &BossEnemy::Height);
    type.RequiredFields("EndLevel", &BossEnemy::EndLevel, "Victory", &BossEnemy::Victory);
    type.Operations("CAM_ON_BOSS", &BossEnemy::CAM_ON_BOSS, "CAM_ON_HERO", &BossEnemy::CAM_ON_HERO, "POS_Y_0",
                    &BossEnemy::POS_Y_0, "DEAD_CAM_SHAKE", &BossEnemy::DEAD_CAM_SHAKE, "MONEY_SPAWN",
                    &BossEnemy::MONEY_SPAWN, "VICTORY", &BossEnemy::VICTORY, "END_LEVEL", &BossEnemy::END_LEVEL);
}

void BossEnemy::OnLoad(Reader& reader) {
    // Four phases mean three reductions, which must leave the lower bound above zero: with 0.5 off
    // each time, a minimum of 2 ends at 0.5, while 1.5 is refused.
    if (cooldownDurationMin <= (kSoftPhases - 1) * SoftPhaseCooldownMinus) {
        reader.node.Fail("the soft phases would use up", "cooldownDurationMin");
    }
}

void BossEnemy::AGR() {
    // The fight opens once: a boss already roused or dead ignores further calls.
    if (Agr || Dead) return;
    TakeAggro();
    ES->healthChange(0);
    if (traits_.partner) return;
    HC->CANV->HeroControlObj->SetActive(true);
    HC->isHeroControl = true;
    PlayMusic(true);
    ShowBar(true);
}

void BossEnemy::DMG(bool shock, bool windiness) {
    EnemyController::DMG(shock, windiness);
    // Without the health check, a killing blow would push SoftPhase past 4, as the threshold of
    // phase 4 is zero.
    if (ES->health <= 0 || traits_.partner) return;
    // A loop, because one hit may cross several quarters. With a maximum of 400, a fall from full
    // health to 150 passes 300 and 200, so SoftPhase goes from 1 to 3 and the waits shrink twice.
    while (ES->health <= ES->maxHealth * static_cast<float>(kSoftPhases - SoftPhase) / kSoftPhases) {
        ShiftWaits(-SoftPhaseCooldownMinus);
        ++SoftPhase;
    }
}

void BossEnemy::ShiftWaits(float seconds) {
    cooldownDurationMin += seconds;
    cooldownDurationMax += seconds;
    // Drawn after both bounds have moved, so that the new wait comes from the new range.
    NewWait();
}

void BossEnemy::Die() {
    Dead = true;
    ShowBar(false);
    PlayMusic(false);
    STOP_ACTION();
    ANIM->SetBool("Dead", true);
}

void BossEnemy::STOP_VELOCITY() { RB->velocity = {}; }

void BossEnemy::CAM_ON_BOSS() { HC->camFollowObject->SetPosition(SpawnPos->position()); }

void BossEnemy::CAM_ON_HERO() { HC->camFollowOnHero = true; }

void BossEnemy::POS_Y_0() { object().SetPosition({position().x, kArenaFloor, 0}); }

void BossEnemy::DEAD_CAM_SHAKE() { HC->CAMSHAKE(traits_.deathShake.strength, traits_.deathShake.seconds); }

void BossEnemy::MONEY_SPAWN() {
    if (!traits_.partner) HC->CAMSHAKE(traits_.payoutShake.strength, traits_.payoutShake.seconds);
    // A key stored for this level marks the win as a replay.
    const bool replay = store().Has(keys::Level(LevelNumber(scenes())));
    const float bonus = HC->DamageOnLevel ? 1 : kUnhurtBonus;
    // On easy no coins are thrown; the sum is credited directly. An easyCredit of 100 on a replay
    // with an unhurt hero gives 100 * 0.25 * 2 = 50.
    if (IsEasy(store())) return CreditLoot(*this, traits_.easyCredit * (replay ? kReplayCredit : 1) * bonus);

    // A replay throws as many coins as a first win, but little ones.
    const std::vector hoard(traits_.coins, CoinToss{replay ? Coin::Little : Coin::Big, {-40, 40}, {25, 65}});
    for (Object* coin : ThrowCoins(*this, hoard)) {
        Gild(*coin, replay);
        // The bonus must follow Gild, as an override may set the worth outright. By default a
        // coin's gold of 1 becomes 4, then 8 for an unhurt hero.
        coin->Get<GoldGet>()->gold *= bonus;
    }
}

void BossEnemy::Gild(Object& coin, bool /*replay*/) const { coin.Get<GoldGet>()->gold *= kCoinWorth; }

void BossEnemy::VICTORY() {
    Victory->SetActive(true);
    HC->SoundPlay(HC->CANV->VictorySound);
}

void BossEnemy::END_LEVEL() { EndLevel->END_LEVEL(); }

void BossEnemy::ShowBar(bool shown) const { HC->CANV->BossHealthBar->SetActive(shown); }

void BossEnemy::PlayMusic(bool playing) const {
    // Does nothing if the camera's parent carries no SoundSource.
    if (auto* music = HC->camParent->Get<SoundSource>()) music->SetEnabled(playing);
}

void BossEnemy::SendWave(const Template* spawner, Vec3 from, bool right) const {
    // The side is given twice, as the facing of what is spawned and as the spawner's own flag, and
    // the two must agree.
    if (auto* wave = Spawn(spawner, from, Facing(right)).Get<EnemyDamageSpawner>()) wave->rightDestr = right;
}

}  // namespace ember
