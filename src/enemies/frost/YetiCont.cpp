/*
 * Defines a walking enemy that fights up close in combos of up to two attacks. ChooseAttack opens
 * a combo, ATTACK_ACTION moves it or spawns its dust, and ATTACK_COMBO may chain a second attack.
 */
#include "enemies/frost/YetiCont.h"

#include "enemies/frost/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kYeti{
    .gait = {.chaseSpeed = 1.5f, .stopHeight = {-3, 16}},
    .patrol = {.runType = RunType::Stroll},
    .ambush = kFrostAmbush,
    .fling = {{90, 110}, {40, 48}},
    .loot = kFrostLoot,
};

}  // namespace

YetiCont::YetiCont() : WalkingEnemy(kYeti) {}

void YetiCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.Required("YetiAttackDust", &YetiCont::YetiAttackDust);
    type.Operation("ATTACK_COMBO", &YetiCont::ATTACK_COMBO);
}

void YetiCont::ChooseAttack() {
    if (ReadyInMelee()) {
        OpenCombo(Pick({kClaws, kFlail, kPound}));
    } else if (ReadyInBand(2)) {
        // Beyond melee, the flail is the only opener.
        OpenCombo(kFlail);
    }
}

void YetiCont::ATTACK_ACTION(int Number) {
    if (attack == kClaws && Number == 0) Lunge(120);
    if (attack == kClaws && Number == 1) Lunge(140);
    if (attack == kPound) Ride(SpawnAttack(YetiAttackDust, SpawnPos));
}

void YetiCont::ATTACK_COMBO() {
    // Measures first, so that the melee test below uses the present distance. A combo that is past
    // its first attack, or a yeti off the ground, does not chain.
    Measure();
    if (!OnGround || ComboNumber != 1 || !HeroInMelee()) return;
    switch (attack) {
        // Each table names only the other two attacks, so a chain never repeats the one that is
        // running.
        case kClaws: return ChainByRoll({{64, kFlail}, {82, kPound}});
        case kFlail: return ChainByRoll({{64, kClaws}, {82, kPound}});
        case kPound: return ChainByRoll({{74, kClaws}, {88, kFlail}});
    }
}

}  // namespace ember
