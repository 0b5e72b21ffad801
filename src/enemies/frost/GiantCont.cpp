/*
 * Defines a walking enemy that fights by distance: WalkingEnemy is given the traits in kGiant,
 * ChooseAttack picks a move by range, and ATTACK_ACTION carries that move out.
 */
#include "enemies/frost/GiantCont.h"

#include "enemies/frost/Roster.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr WalkerTraits kGiant{
    .gait = {.charge = Gait::Charge{.speed = 1.6f}},
    .ambush = kFrostAmbush,
    .death = Death::Topples,
    .loot = {.coins = {{Coin::Medium, {-8, 0}}, {Coin::Medium, {0, 8}}}, .easyCredit = 10},
};

}  // namespace

GiantCont::GiantCont() : WalkingEnemy(kGiant) {}

void GiantCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("Spikes", &GiantCont::Spikes, "Spikes_2", &GiantCont::Spikes_2, "Dust", &GiantCont::Dust);
    type.Operation("AMBUSH_SPIKES", &GiantCont::AMBUSH_SPIKES);
}

void GiantCont::ChooseAttack() {
    if (ReadyInMelee()) {
        ATTACK(Pick({kSpikes, kWave, kRam}));
    } else if (ReadyInBand(2)) {
        // Repeats weight the draw: spikes and wave hold two of the five places each, and kNoAttack
        // holds the last, which here means a charge.
        const int choice = Pick({kSpikes, kSpikes, kWave, kWave, kNoAttack});
        choice == kNoAttack ? Charge() : ATTACK(choice);
    }
}

// The event number is ignored, so each event repeats the whole effect of the running attack.
void GiantCont::ATTACK_ACTION(int /*Number*/) {
    if (attack == kSpikes) Ride(SpawnAttack(Spikes, SpawnPos));
    if (attack == kWave) Ride(SpawnAttack(Dust, SpawnPos));
    if (attack == kRam) Lunge(140);
}

}  // namespace ember
