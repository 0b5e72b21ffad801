/*
 * Runs the ice boss outside its attacks: loading checks, camera, walking, the choice of attack,
 * and death. Each frame updates the camera and the ultimate's walk before the base's frame, and
 * each fixed step does the actual moving. The two share way_, which holds the direction last
 * decided, so frames decide and steps follow. ChooseAttack puts a due ultimate ahead of the
 * ordinary attacks, and WalkToUltPoint later hands that ultimate over to its swings.
 */
#include "enemies/frost/IceMonsterCont.h"

#include "enemies/common/EnemyStats.h"
#include "enemies/frost/SavageIceBoulder.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/StoneBoulder.h"
#include "level/WindZones.h"

namespace ember {
namespace {

constexpr BossTraits kMonster{.coins = 28, .easyCredit = 1344, .payoutShake = {0.75f, 0.5f}, .deathShake = {1, 1}};

/// It has arrived when it is nearer than this.
constexpr float kArrival = 2;
constexpr float kCreepSpeed = 0.5f;
constexpr float kWindTurnDelay = 0.6f;

/// Which way to walk to something that is `distance` to the right.
float WayTo(float distance) { return std::abs(distance) < kArrival ? 0 : std::copysign(1.f, distance); }

}  // namespace

IceMonsterCont::IceMonsterCont() : BossEnemy(kMonster) {}

void IceMonsterCont::Describe(Description& type) {
    using Monster = IceMonsterCont;
    BossEnemy::Describe(type);
    type.RequiredFields("AttackRange", &Monster::AttackRange, "SpawnPos_2", &Monster::SpawnPos_2);
    type.Field("HandSprites", &Monster::HandSprites);
    type.RequiredFields("StepSound", &Monster::StepSound, "DeadSlamSound", &Monster::DeadSlamSound, "AttackDust",
                        &Monster::AttackDust, "AttackDust_2", &Monster::AttackDust_2, "AttackDustAngular",
                        &Monster::AttackDustAngular, "IceSpike", &Monster::IceSpike, "IceSpikesSpawn",
                        &Monster::IceSpikesSpawn, "IceExplosive", &Monster::IceExplosive, "Spikes", &Monster::Spikes,
                        "IceBoulder", &Monster::IceBoulder, "RightUltPoint", &Monster::RightUltPoint, "UltWindPrefab",
                        &Monster::UltWindPrefab, "StoneBoulderPrefab", &Monster::StoneBoulderPrefab);
    type.Operations("STEP_SOUND", &Monster::STEP_SOUND, "HAND_SPRITES", &Monster::HAND_SPRITES,
                    "HAND_SPRITES_ENEMY_AMBUSH", &Monster::HAND_SPRITES_ENEMY_AMBUSH);
}

void IceMonsterCont::OnLoad(Reader& reader) {
    BossEnemy::OnLoad(reader);
    // These checks fail at load, so that the attacks can slice the spike points and use the
    // looked-up components without testing them. Two rows of 11 need at least 22 points.
    if (std::ssize(IceSpikesSpawn) < 2 * kSpikesInRow) reader.node.Fail("too few points in", "IceSpikesSpawn");
    if (!IceBoulder->Get<SavageIceBoulder>()) reader.node.Fail("no SavageIceBoulder on", "IceBoulder");
    if (!StoneBoulderPrefab->Get<StoneBoulder>()) reader.node.Fail("no StoneBoulder on", "StoneBoulderPrefab");
    if (!UltWindPrefab->Get<WindZones>() || !UltWindPrefab->Get<AnimationMachine>()) {
        reader.node.Fail("no WindZones with a machine on", "UltWindPrefab");
    }
}

void IceMonsterCont::OnStart() {
    BossEnemy::OnStart();
    HAND_SPRITES_ENEMY_AMBUSH();
}

void IceMonsterCont::OnFrame() {
    if (HC->camFollowOnHero) CamOnBoss = false;
    // The qualified call matters: this class's own CAM_ON_BOSS only sets the flag, so the base's
    // version has to be called each frame until the hero has the camera.
    if (CamOnBoss) BossEnemy::CAM_ON_BOSS();
    Measure();
    if (ultimate_ == Ultimate::Walking) WalkToUltPoint();
    BossEnemy::OnFrame();
}

void IceMonsterCont::OnStep() {
    BossEnemy::OnStep();
    if (ultimate_ == Ultimate::Walking) Move();
    // The creep goes by the hero's present side rather than by way_, at half speed, and stops
    // within the arrival distance.
    if (creeping_ || attack == kExplosives) Sidestep(kCreepSpeed * WayTo(rangeToHero));
}

void IceMonsterCont::Chase() {
    cooldownTimer += dt();
    // In the wind it keeps its way until a turn is due, and may walk past the hero; otherwise it
    // picks its way anew each frame.
    ES->Windiness ? TurnInTheWind() : Walk(WayTo(rangeToHero));
    ChooseAttack();
}

void IceMonsterCont::ChooseAttack() {
    if (!ReadyToStrike()) return;
    // Each change of soft phase earns one ultimate. Going from phase 1 to 2 finds 1 stored, stores
    // 2 and attacks; the phase is stored first, so an ultimate cut short is not repeated. During
    // Shock it stays due, and ordinary attacks may come before it.
    if (ultimatePhase_ != SoftPhase && !ES->Shock) {
        ultimatePhase_ = SoftPhase;
        ATTACK(kUltimate);
    } else if (Waited(1) && HeroWithin(AttackRange)) {
        ATTACK(Pick({kSlam, kSpikeRows, kExplosives, kGroundSpikes, kBoulderFan}));
    }
}

void IceMonsterCont::Walk(float way) {
    way_ = way;
    ANIM->SetBool("Idle", way == 0);
    ShowWalk(way);
}

// Touches only the two run flags, so that an attack can clear the run clips without changing way_
// or Idle.
void IceMonsterCont::ShowWalk(float way) {
    ANIM->SetBool("RunRight", way > 0);
    ANIM->SetBool("RunLeft", way < 0);
}

void IceMonsterCont::TurnInTheWind() {
    // At a range of exactly 0 it keeps its way, since copysign would turn a zero into a walk to
    // one side.
    if (TurnIsDue(way_, kWindTurnDelay) && rangeToHero != 0) Walk(std::copysign(1.f, rangeToHero));
}

void IceMonsterCont::WalkToUltPoint() {
    way_ = WayTo(RightUltPoint->position().x - position().x);
    ShowWalk(way_);
    // Until it is within 2 of the point, it only updates its way; OnStep does the walking. On
    // arrival the run flags are already cleared when the finale begins.
    if (way_ != 0) return;
    ultimate_ = Ultimate::Swinging;
    BeginFinale("Attack_Ult_2");
}

void IceMonsterCont::DMG(bool shock, bool windiness) {
    BossEnemy::DMG(shock, windiness);
    if (Dead || !windiness) return;
    // Always 1 or -1, even close to the hero: TurnInTheWind may leave this way unchanged for a
    // while, and a 0 would leave it standing.
    Walk(ToHero().x >= 0 ? 1 : -1);
    rotateTimer = 0;
}

void IceMonsterCont::Die() {
    BossEnemy::Die();
    MONEY_SPAWN();
}

void IceMonsterCont::DEAD_CAM_SHAKE() {
    BossEnemy::DEAD_CAM_SHAKE();
    // The base's shake runs either way, but the slam sound and the stronger shake are kept for a
    // dead boss.
    if (!Dead) return;
    SOUND_PLAY(DeadSlamSound);
    HC->CAMSHAKE(1, 1.5f);
}

void IceMonsterCont::STEP_SOUND() {
    SOUND_PLAY(StepSound);
    HC->CAMSHAKE(0.4f, 0.2f);
}

void IceMonsterCont::SortHands(Name layer) {
    for (Object* hand : HandSprites) hand->look.sortingLayer = layer;
}

}  // namespace ember
