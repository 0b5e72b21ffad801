/*
 * Drives a walker's short melee and axe combos through hooks that its base class calls.
 * ChooseAttack opens a combo by the hero's distance, BeginAttack shows the pose, ATTACK_ACTION
 * turns marked frames into lunges and missiles, and ATTACK_COMBO may chain a follow-up. They share
 * `attack` and `ComboNumber`, which decide what each frame means.
 */
#include "enemies/goblin/GoblinWarriorCont.h"

#include "enemies/goblin/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kWarrior{
    .gait = {.backRunLimit = 1.5f},
    .patrol = {.speed = 0.7f, .runType = RunType::Stroll},
    .ambush = {.chain = kSmallGoblinChain},
    .loot = kGoblinLoot,
};
/// Out of 100, how often it opens with a weapon rather than a roll.
constexpr int kWeaponChance = 75;

}  // namespace

GoblinWarriorCont::GoblinWarriorCont() : WalkingEnemy(kWarrior) {}

void GoblinWarriorCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("SwordDust", &GoblinWarriorCont::SwordDust, "Axe", &GoblinWarriorCont::Axe, "RollSound",
                        &GoblinWarriorCont::RollSound);
    type.Operation("ATTACK_COMBO", &GoblinWarriorCont::ATTACK_COMBO);
}

void GoblinWarriorCont::ChooseAttack() {
    if (ReadyInMelee()) {
        OpenCombo(Percent() <= kWeaponChance ? kSlash : kRoll);
    } else if (ReadyInBand(2)) {
        OpenCombo(Percent() <= kWeaponChance ? kAxe : kRoll);
    }
}

void GoblinWarriorCont::BeginAttack() { attack == kRoll ? ShowAttack("Roll") : Strike(AttackPose()); }

void GoblinWarriorCont::ATTACK_ACTION(int Number) {
    if (attack == kSlash && Number == 1) Lunge(70);
    if (attack == kSlash && Number == 2) Spawn(SwordDust, SpawnPos->position());
    if (attack == kAxe) SpawnAttack(Axe, SpawnPos);
    if (attack == kRoll) Tumble();
}

// Measures afresh, for the hero may have moved since the attack began. A slash or an axe chains
// only as the opener, and a roll as the first or second action. After slash, roll, slash,
// `ComboNumber` is 3 and no branch matches, so the combo ends.
void GoblinWarriorCont::ATTACK_COMBO() {
    Measure();
    if (!OnGround) return;
    if (attack == kSlash && ComboNumber == 1) {
        if (HeroInBand()) ChainByRoll({{60, kAxe}, {80, kRoll, true}});
        if (HeroInMelee()) ChainByRoll({{75, kRoll}});
    } else if (attack == kAxe && ComboNumber == 1) {
        if (HeroInBand()) ChainByRoll({{75, kRoll}});
        if (HeroInMelee()) ChainByRoll({{60, kSlash}, {80, kRoll}});
    } else if (attack == kRoll && ComboNumber <= 2) {
        if (HeroInMelee()) return Chain(kSlash);
        if (HeroWithin(MaxAttackRange)) ChainByRoll({{40, kAxe}});
    }
}

// It rolls toward a hero who is far, and to either side of one who is near.
void GoblinWarriorCont::Tumble() {
    Measure();
    // Near the hero the side is picked at random, so the roll can also carry it away.
    HeroInMelee() ? Face(Pick({true, false})) : rot();
    Lunge(100);
    SOUND_PLAY(RollSound);
}

}  // namespace ember
