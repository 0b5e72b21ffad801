/*
 * Defines a walking enemy with three close-range attacks: a fan of rockets, a leaping slam and a
 * long ram. ChooseAttack picks one in melee, and numbered events in ATTACK_ACTION drive its steps.
 * The ram outlasts its events: they switch it on, OnStep moves it, and OnFrame times it and ends
 * it. DropAttack clears what the ram and the slam leave behind.
 */
#include "enemies/goblin/GoblinSmasherCont.h"

#include <algorithm>

#include "enemies/goblin/Roster.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {
namespace {

constexpr WalkerTraits kSmasher{
    .gait = {.backRunLimit = 2},
    .ambush = {.chain = kGoblinChain},
    .loot = {.coins = {{Coin::Medium, {-10, 5}}, {Coin::Little, {-5, 5}}, {Coin::Little, {5, 10}}}, .easyCredit = 7},
};

/// The rockets of the fan: how far above `SpawnPos` each starts, and the degrees by which it climbs.
constexpr struct {
    float height;
    Dice climb;
} kFan[] = {{0, {-2, 2}}, {1.1f, {3, 5}}, {-1.1f, {-4, -2}}};

/// A factor of its `speed`.
constexpr float kRamSpeed = 3.25f;
/// How far it runs past the hero.
constexpr float kRamOverrun = 20;
/// Seconds after which a ram ends: with the hero behind it, at a mark, and in any case.
constexpr float kShortestRam = 0.4f, kMarkedRam = 1, kLongestRam = 2.5f;

}  // namespace

GoblinSmasherCont::GoblinSmasherCont() : WalkingEnemy(kSmasher) {}

void GoblinSmasherCont::Describe(Description& type) {
    WalkingEnemy::Describe(type);
    type.RequiredFields("Rocket", &GoblinSmasherCont::Rocket, "RocketShotEffect", &GoblinSmasherCont::RocketShotEffect,
                        "GroundingFireExp", &GoblinSmasherCont::GroundingFireExp, "Attack_3_Hitbox",
                        &GoblinSmasherCont::Attack_3_Hitbox, "Attack_3_HitboxPos",
                        &GoblinSmasherCont::Attack_3_HitboxPos, "JumpSound", &GoblinSmasherCont::JumpSound,
                        "JumpSound_2", &GoblinSmasherCont::JumpSound_2);
    type.Operation("AMBUSH_EXPLOSION", &GoblinSmasherCont::AMBUSH_EXPLOSION);
}

void GoblinSmasherCont::OnFrame() {
    if (ramming_) {
        ramTimer_ += dt();
        // Tested before the base's frame, so the base already sees the attack ended.
        if (RamIsOver()) ATTACK_END();
    }
    WalkingEnemy::OnFrame();
}

void GoblinSmasherCont::OnStep() {
    WalkingEnemy::OnStep();
    // The ram moves the object directly at 3.25 times its speed, in fixed steps, apart from the
    // timing in OnFrame.
    if (ramming_) object().Move({direction() * Stride(kRamSpeed * speed), 0, 0});
}

void GoblinSmasherCont::ChooseAttack() {
    if (ReadyInMelee()) ATTACK(Pick({kRockets, kSlam, kRam}));
}

void GoblinSmasherCont::ATTACK_ACTION(int Number) {
    if (attack == kRockets) FireRockets();
    if (attack == kSlam) SlamEvent(Number);
    if (attack == kRam) RamEvent(Number);
}

void GoblinSmasherCont::DropAttack() {
    WalkingEnemy::DropAttack();
    ramming_ = false;
    ramTimer_ = 0;
    if (ramHitbox_) ramHitbox_->Destroy();
    // The slam hides the shadow on take-off. It returns only if the attack is dropped on the
    // ground, and stays hidden in the air.
    Shadow->SetActive(OnGround);
}

// Finishes the slam: the landing pose and the blast come first, then the rest of the leap's speed
// is cancelled.
void GoblinSmasherCont::Land() {
    ShowAttack("Attack_2_1");
    AMBUSH_EXPLOSION();
    STOP_VELOCITY();
}

void GoblinSmasherCont::AMBUSH_EXPLOSION() {
    SpawnAttack(GroundingFireExp, position());
    SOUND_PLAY(HC->GroundingSneakLockSound);
}

void GoblinSmasherCont::FireRockets() {
    for (const auto& [height, climb] : kFan) {
        // The upper rocket climbs by 3 to 5 degrees and the lower one sinks by 2 to 4, so the
        // three spread apart as they fly.
        SpawnAttack(Rocket, SpawnPos->position() + Vec3{0, height, 0}, rotation() * Roll(climb(random())));
    }
    Spawn(RocketShotEffect, SpawnPos->position(), rotation());
}

void GoblinSmasherCont::SlamEvent(int event) {
    if (event == 0) {
        // The leap aims at the hero: 50 ahead gives a push of 100, and from 70 on it stays at 140.
        // A hero behind gives a negative push, which is worked out before rot() turns it.
        Lunge(std::clamp(2 * Ahead(), -140.f, 140.f), 100);
        Shadow->SetActive(false);
        SOUND_PLAY(JumpSound);
        rot();
    } else if (event == 1) {
        leap = Leap::Airborne;
        // The dive only goes forward or straight down: a hero behind gives 0, and the full 100 is
        // reached at about 14 ahead.
        Lunge(std::clamp(7.2f * Ahead(), 0.f, 100.f), -95);
        SOUND_PLAY(JumpSound);
        SOUND_PLAY(JumpSound_2);
    }
}

void GoblinSmasherCont::RamEvent(int event) {
    if (event == 0) {
        ShowAttack({});
        ramming_ = true;
    } else if (event == 1) {
        ramHitbox_ = SpawnAlong(Attack_3_Hitbox, Attack_3_HitboxPos);
        // Parented so that the hitbox travels with the ram; DropAttack destroys it.
        ramHitbox_->SetParent(Attack_3_HitboxPos);
    }
}

// A wall ahead or lost footing ends the ram at once. Otherwise it ends when the hero is 20 or more
// behind, though not before 0.4 seconds, so that a ram has time to get going. Failing that, time
// runs out: after 1 second while one of the three wall marks is set, or after 2.5 seconds without
// one.
bool GoblinSmasherCont::RamIsOver() const {
    const bool past = ramTimer_ >= kShortestRam && Ahead() <= -kRamOverrun;
    const bool marked = BackRunWall || R_Wall || L_Wall;
    return past || AtWallAhead() || ramTimer_ >= (marked ? kMarkedRam : kLongestRam) || !OnGround;
}

}  // namespace ember
