/*
 * Supplies a walker's choice of attacks and what their marked frames do. ChooseAttack picks by
 * distance, and ATTACK_ACTION lunges, throws or leaps, scaling the throw and the leap by how far
 * ahead the hero is.
 */
#include "enemies/skeleton/ButcherCont.h"

#include <algorithm>

#include "enemies/skeleton/Roster.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr CoinToss kSmallChange{Coin::Little, {-8, 8}};
constexpr WalkerTraits kButcher{
    .gait = {.backRunLimit = 2},
    .ambush = {.chain = kSkeletonChain},
    .fling = {{110, 125}, {45, 55}},
    .loot = {.coins = {{Coin::Medium, {-8, 8}}, kSmallChange, kSmallChange, kSmallChange, kSmallChange},
             .easyCredit = 9},
};

}  // namespace

ButcherCont::ButcherCont() : WalkingEnemy(kButcher) {}

void ButcherCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.Required("Missile", &ButcherCont::Missile);
}

void ButcherCont::ChooseAttack() {
    if (ReadyInMelee()) {
        // Repeating an entry weights it: two in three for the lunges.
        ATTACK(Pick({kDoubleLunge, kDoubleLunge, kThrow}));
    } else if (ReadyInBand(2)) {
        const int choice = Pick({kThrow, kThrow, kLeap, kLeap, kNoAttack});
        choice == kNoAttack ? legs.Run(*this, RunType::Forward) : ATTACK(choice);
    }
}

void ButcherCont::ATTACK_ACTION(int Number) {
    if (attack == kDoubleLunge && Number == 0) Lunge(90);
    if (attack == kDoubleLunge && Number == 1) Lunge(110);
    if (attack == kThrow) {
        // With the hero 20 ahead, both parts of the velocity come to 38.
        Throw(Missile, SpawnPos, {direction() * (1.4f * Ahead() + 10), 30 + 0.4f * Ahead()});
        Flash(Missile, SpawnPos);
    }
    // Once it has landed, a late event must not launch it again.
    if (attack != kLeap || leap == Leap::Landed) return;
    // Not a `Lunge`, for frost doesn't shorten it.
    if (Number == 0) RB->velocity = {direction() * std::clamp(1.5f * Ahead(), 30.f, 200.f), 45};
    if (Number == 1) leap = Leap::Airborne;
}

}  // namespace ember
