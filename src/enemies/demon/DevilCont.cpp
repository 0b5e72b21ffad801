/*
 * Alternates by chance between fire raised at the hero and a volley from its own `SpawnPos`.
 * `ChooseAttack` sets the attack, `OnStep` moves the body to suit it, and `ATTACK_ACTION` releases
 * the shot.
 */
#include "enemies/demon/DevilCont.h"

#include "enemies/demon/Roster.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/Riding.h"

namespace ember {
namespace {

constexpr FlyerTraits kDevil{
    .ambush = {.chain = kDemonChain, .deaf = true},
    .loot = kDemonCasterLoot,
};
/// Out of 100, how often it raises fire.
constexpr int kFireChance = 45;
/// The share of its pace that it keeps while it raises fire.
constexpr float kDrift = 0.25f;

}  // namespace

DevilCont::DevilCont() : FlyingEnemy(kDevil) {}

void DevilCont::Describe(Description& type) {
    FlyingEnemy::Describe(type);
    type.RequiredFields("Attack_2_Speed", &DevilCont::Attack_2_Speed, "FireExplosion", &DevilCont::FireExplosion,
                        "Fireballs", &DevilCont::Fireballs);
}

void DevilCont::OnStep() {
    FlyingEnemy::OnStep();
    if (attack == kFireExplosion) steering.Drift(*this, kDrift);
    // The minus sign makes a positive clip speed push it against its own right.
    if (attack == kVolley) steering.Slide(*this, -object().right() * Attack_2_Speed);
}

// A roll of 45 still raises fire; 46 gives the volley.
void DevilCont::ChooseAttack() { ATTACK(Percent() <= kFireChance ? kFireExplosion : kVolley); }

void DevilCont::ATTACK_ACTION(int /*Number*/) {
    // The fire starts where the hero is at this moment and rides the hero's platform, so it keeps
    // its place there.
    if (attack == kFireExplosion) RidePlatform(SpawnAttack(FireExplosion, HC->position()), HC->currentPlatform);
    if (attack == kVolley) SpawnAlong(Fireballs, SpawnPos);
}

}  // namespace ember
