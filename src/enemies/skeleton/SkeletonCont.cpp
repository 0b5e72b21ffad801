/*
 * Runs a swordsman's short combos. ChooseAttack opens one by the hero's distance, BeginAttack
 * shows it, and ATTACK_ACTION turns its numbered events into dashes or the back jump. A combo may
 * go on from ATTACK_COMBO, or from Land once a leap is over, and ComboNumber bounds it in both.
 */
#include "enemies/skeleton/SkeletonCont.h"

#include <algorithm>

#include "enemies/skeleton/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kSkeleton{
    .gait = {.backRunSpeed = 0.75f},
    .ambush = {.chain = kSkeletonChain},
    .death = Death::Crumbles,
    .loot = kSkeletonLoot,
};

}  // namespace

SkeletonCont::SkeletonCont() : WalkingEnemy(kSkeleton) {}

void SkeletonCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.Required("RollSound", &SkeletonCont::RollSound);
    type.Operation("ATTACK_COMBO", &SkeletonCont::ATTACK_COMBO);
}

void SkeletonCont::ChooseAttack() {
    if (ReadyInMelee()) {
        // Repeats are weights: three of the five entries are slashes.
        OpenCombo(Pick({kSlash, kSlash, kSlash, kLunge, kBackJump}));
    } else if (ReadyInBand(2)) {
        OpenCombo(kLunge);
        legs.Run(*this, random().Integer(0, 2) ? RunType::Backward : RunType::Forward);
        cooldownTimer = 0;
    }
}

void SkeletonCont::BeginAttack() { attack == kBackJump ? ShowAttack("BackJump") : Strike(AttackPose()); }

void SkeletonCont::ATTACK_ACTION(int Number) {
    if (attack == kSlash && Number == 0) Lunge(55);
    if (attack == kSlash && Number == 1) Lunge(90);
    // The hero's distance sets the speed between 60 and 170: 10 ahead gives 50 + 10, 30 gives 120
    // + 10, and 40 or more gives 160 + 10.
    if (attack == kLunge && Number == 0) Lunge(std::clamp(4 * Ahead(), 50.f, 160.f) + 10);
    if (attack == kLunge && Number == 1) Lunge(80);
    if (attack == kBackJump) {
        OnGroundTrigger->SetActive(false);
        leap = Leap::Airborne;
        rot();
        Lunge(-75, 32);
        SOUND_PLAY(RollSound);
    }
}

void SkeletonCont::ATTACK_COMBO() {
    Measure();
    if (!OnGround || ComboNumber != 1) return;
    if (attack == kSlash) {
        if (HeroInBand()) ChainByRoll({{75, kLunge}});
        if (HeroInMelee()) ChainByRoll({{70, kLunge}, {80, kBackJump}});
    } else if (attack == kLunge && HeroInMelee()) {
        ChainByRoll({{70, kSlash}, {80, kBackJump}});
    }
}

// It first goes by the distance at its take-off. Starting an attack measures anew, and may change its mind.
void SkeletonCont::Land() {
    STOP_VELOCITY();
    // The first attack of a combo passes whatever the roll; a second needs 40 or less, and a third
    // ends here.
    const bool pressesOn = Percent() <= 40 && ComboNumber < 3;
    if (ComboNumber != 1 && !pressesOn) return ATTACK_END();
    if (HeroInMelee()) Chain(Pick({kSlash, kSlash, kLunge}));
    if (!HeroInMelee()) HeroWithin(MaxAttackRange) ? Chain(kLunge) : ATTACK_END();
}

}  // namespace ember
