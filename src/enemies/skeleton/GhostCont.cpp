/*
 * Adds a blinking strike and a ring of missiles to a flyer. The strike is a small machine driven
 * by its clip: StrikeEvent blinks and sets flags, OnStep moves the ghost while `rushing_` is set,
 * and DropAttack clears it all when the attack ends.
 */
#include "enemies/skeleton/GhostCont.h"

#include "enemies/skeleton/Roster.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr FlyerTraits kGhost{
    .hoverHeight = 3,
    .ambush = {.chain = kSkeletonChain},
    .loot = kSkeletonLoot,
};
constexpr float kBlinkDistance = 30;

}  // namespace

GhostCont::GhostCont() : FlyingEnemy(kGhost) {}

void GhostCont::Describe(Description& type) {
    FlyingEnemy::Describe(type);
    type.Field("Attack_2_MoveSpeed", &GhostCont::Attack_2_MoveSpeed);
    type.RequiredFields("TeleportEffect", &GhostCont::TeleportEffect, "GhostMissile", &GhostCont::GhostMissile);
    type.Numbered("GhostMissileSpawn_", &GhostCont::GhostMissileSpawn);
}

// The steering stays where the strike began, so a strike that is cut short ends there too.
void GhostCont::OnStep() {
    FlyingEnemy::OnStep();
    if (rushing_) {
        const Vec3 shift = (diving_ ? -object().up() : object().right()) * Stride(Attack_2_MoveSpeed);
        object().SetPosition(WithinAmbush(*this, position() + shift));
    }
}

void GhostCont::ATTACK_ACTION(int Number) {
    if (attack == kTeleportStrike) StrikeEvent(Number);
    if (attack == kMissileRing) {
        for (const Object* point : GhostMissileSpawn) SpawnAlong(GhostMissile, point);
        SOUND_PLAY(HC->MagicWhoosh);
    }
}

void GhostCont::StrikeEvent(int event) {
    if (event == kShimmer) SpawnAlong(TeleportEffect, SpawnPos);
    // Must come before the blink below, or the ghost would later return to the hero's side instead
    // of to its start.
    if (event == kBlinkBeside) strikeStart_ = position();
    if (event == kBlinkBeside || event == kBlinkAbove) {
        diving_ = event == kBlinkAbove;
        // With the hero at (100, 10), it appears at (70, 10) to dash or at (100, 40) to dive.
        Blink(HC->position() + kBlinkDistance * (diving_ ? Vec3{0, 1, 0} : Vec3{-1, 0, 0}));
    }
    if (event == kBlinkBack && strikeStart_) Blink(*strikeStart_);
    if (event == kRush) rushing_ = true;
    if (event == kHalt) rushing_ = false;
}

void GhostCont::DropAttack() {
    FlyingEnemy::DropAttack();
    strikeStart_.reset();
    // Without this, a strike cut short between its rush and its halt would keep moving.
    rushing_ = diving_ = false;
}

void GhostCont::Blink(Vec3 place) {
    object().SetPosition(WithinAmbush(*this, Flat(place)));
    rot();
}

}  // namespace ember
