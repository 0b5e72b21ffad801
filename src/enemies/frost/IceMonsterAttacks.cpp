/*
 * Carries out the ice boss's attacks once one has been chosen. Numbered events reach
 * ATTACK_ACTION, which hands them to the routine of the running attack, and the same number means
 * something different in each. The ultimate also depends on its stage: it raises the wind, walks
 * while the fight code steers it, then swings until the count is full. DropAttack puts the shared
 * state back, so that the next attack starts from Raising with no swings counted.
 */
#include <span>

#include "enemies/common/EnemyStats.h"
#include "enemies/common/Loot.h"
#include "enemies/frost/IceMonsterCont.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "hero/HeroController.h"
#include "level/StoneBoulder.h"
#include "level/WindZones.h"

namespace ember {
namespace {

enum SlamEvents { kOneFist, kBothFists, kCreep };

/// Two clouds at once would be too loud.
constexpr float kPairedDustVolume = 0.6f;
constexpr int kSwings = 5;
/// The soft phases whose winds bring a debuff. The freezing one is weaker, as the hero is slower in it.
constexpr int kWindyPhase = 3, kFreezingPhase = 4;
constexpr float kFreezingWindSpeed = 0.6f;

// The first boulder goes mostly upward, the next two toward negative x and the last two toward
// positive x. Spin has the opposite sign to the sideways speed: the second draws x from -95 to -70
// and turns at a fixed 150.
constexpr struct {
    Toss velocity;
    Dice spin;
} kFan[] = {
    {{{-50, 50}, {60, 90}}, {-100, 100}},    {{{-95, -70}, {65, 110}}, {150, 150}},
    {{{-130, -110}, {50, 125}}, {250, 250}}, {{{70, 95}, {65, 110}}, {-150, -150}},
    {{{110, 130}, {50, 125}}, {-250, -250}},
};
constexpr Toss kStoneToss{{-120, -70}, {-90, -30}};
constexpr float kStoneSpin = 300;

}  // namespace

void IceMonsterCont::BeginAttack() {
    ShowWalk(0);
    // The ultimate bypasses the base's opening and strikes its own pose. DontDebuff stays set
    // through all its stages until DropAttack clears it.
    if (attack != kUltimate) return BossEnemy::BeginAttack();
    ES->DontDebuff = true;
    Strike("Attack_Ult");
}

// The wind ends here rather than with the last swing, so that it ends with the monster's death as well.
void IceMonsterCont::DropAttack() {
    BossEnemy::DropAttack();
    creeping_ = false;
    ultimate_ = Ultimate::Raising;
    swings_ = 0;
    ShowWalk(0);
    ES->DontDebuff = false;
    if (UltWind) UltWind->Get<AnimationMachine>()->SetTrigger("End");
    UltWind = nullptr;
}

void IceMonsterCont::ATTACK_ACTION(int Number) {
    switch (attack) {
        case kSlam: return SlamEvent(Number);
        case kSpikeRows: return RaiseSpikeRow(Number);
        case kExplosives: return ConjureExplosive();
        case kGroundSpikes: return GroundSpikesEvent(Number);
        case kBoulderFan: return ThrowBoulderFan();
        case kUltimate: return UltimateEvent(Number);
    }
}

void IceMonsterCont::SlamEvent(int event) {
    // Any event other than kCreep stops the creep, so it stands still from the moment a fist
    // lands.
    creeping_ = event == kCreep;
    if (event == kOneFist) {
        SpawnAttack(AttackDust_2, SpawnPos);
        HC->CAMSHAKE(0.75f, 0.75f);
    } else if (event == kBothFists) {
        for (const Object* fist : {SpawnPos, SpawnPos_2}) {
            if (auto* sound = SpawnAttack(AttackDust, fist).Get<SoundSource>()) sound->volume = kPairedDustVolume;
        }
        HC->CAMSHAKE(1, 1);
    }
}

void IceMonsterCont::RaiseSpikeRow(int row) {
    // Row 0 takes points 0 to 10 and row 1 takes 11 to 21. OnLoad has made sure of those 22
    // points, and any other row would reach outside them.
    if (row != 0 && row != 1) return;
    for (const Object* point : std::span(IceSpikesSpawn).subspan(row * kSpikesInRow, kSpikesInRow)) {
        SpawnAlong(IceSpike, point);
    }
}

void IceMonsterCont::ConjureExplosive() {
    const Vec3 offset{random().Real(-12, 12), Dice{15, 45}(random()), 0};
    SpawnAttack(IceExplosive, Flat(SpawnPos->position() + offset), rotation());
}

void IceMonsterCont::GroundSpikesEvent(int event) {
    if (event == 1) SpawnAttack(Spikes, SpawnPos);
    if (event != 0) return;
    SpawnAttack(AttackDust, SpawnPos);
    HC->CAMSHAKE(0.75f, 1);
}

void IceMonsterCont::ThrowBoulderFan() {
    for (const auto& [velocity, spin] : kFan) {
        const Vec2 thrown = velocity(random());  // Not among the arguments, whose rolls would come in any order.
        Throw(IceBoulder, SpawnPos, thrown, spin(random()));
    }
    Flash(IceBoulder, SpawnPos);
}

void IceMonsterCont::UltimateEvent(int event) {
    // Events 0 and 1 are read by stage, and those that come during Walking are ignored. Event 1
    // moves Raising on to Walking only, so one call cannot also count a swing; WalkToUltPoint is
    // what starts Swinging.
    if (ultimate_ == Ultimate::Raising && event == 0) RaiseWind();
    if (ultimate_ == Ultimate::Raising && event == 1) {
        ShowAttack({});
        ultimate_ = Ultimate::Walking;
    }
    if (ultimate_ == Ultimate::Swinging && event == 0) HurlStone();
    if (ultimate_ == Ultimate::Swinging && event == 1) EndSwing();
}

void IceMonsterCont::EndSwing() {
    ++swings_;
    // Counts 1 to 4 trigger another swing, and the fifth ends the attack.
    swings_ < kSwings ? ANIM->SetTrigger("Attack_Ult_2_Trigger") : ATTACK_END();
}

void IceMonsterCont::RaiseWind() {
    UltWind = Spawn(UltWindPrefab, {0, kArenaFloor, 0});
    // OnLoad has checked the template for WindZones, so the result is used without a test. Outside
    // phases 3 and 4 the wind keeps its template's settings.
    WindZones& wind = *UltWind->Get<WindZones>();
    if (SoftPhase == kWindyPhase) wind.Windiness = true;
    if (SoftPhase == kFreezingPhase) {
        wind.Freezing = true;
        wind.Speed *= kFreezingWindSpeed;
    }
}

void IceMonsterCont::HurlStone() {
    SpawnAttack(AttackDustAngular, SpawnPos);
    HC->CAMSHAKE(0.75f, 1);
    Object& stone = Throw(StoneBoulderPrefab, SpawnPos_2, kStoneToss(random()), kStoneSpin);
    // The thrown stone loses its HitboxHero at once; the lookup relies on OnLoad's check for a
    // StoneBoulder.
    stone.Get<StoneBoulder>()->HitboxHero->Destroy();
}

}  // namespace ember
