#include "enemies/goblin/GoblinPyromaniacCont.h"

#include "enemies/goblin/Roster.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

constexpr FlyerTraits kPyromaniac{
    .attackHeight = {-2, 5},
    .ambush = {.chain = kGoblinChain},
    .loot = kGoblinLoot,
};
/// Out of 100, how often it burns from beside the hero.
constexpr int kFlameChance = 65;
/// Factors of its `speed`.
constexpr float kFlameSpeed = 0.75f, kClimbSpeed = 2.5f;
/// The flame is dropped from this far above the hero, give or take the slack either way.
constexpr float kDropHeight = 22, kDropSlack = 2;

constexpr Toss kDeathFling{{55, 85}, {50, 70}};
/// A corpse that rises faster than this passes through the ground.
constexpr float kCrashRise = 0.5f;

}  // namespace

GoblinPyromaniacCont::GoblinPyromaniacCont() : FlyingEnemy(kPyromaniac) {}

void GoblinPyromaniacCont::Describe(Description& type) {
    FlyingEnemy::Describe(type);
    type.RequiredFields("DeadExplosion", &GoblinPyromaniacCont::DeadExplosion, "FlameDelaySound",
                        &GoblinPyromaniacCont::FlameDelaySound);
}

void GoblinPyromaniacCont::OnStep() {
    FlyingEnemy::OnStep();
    if (attack == kFlame) steering.Weave(*this, kFlameSpeed * speed, {-direction() * RunStopRange, 0});
    if (attack == kFlameDrop && !overHero_) Climb();
}

void GoblinPyromaniacCont::ChooseAttack() { ATTACK(Percent() <= kFlameChance ? kFlame : kFlameDrop); }

void GoblinPyromaniacCont::BeginAttack() { Strike(attack == kFlame ? AttackPose() : Name{}); }

void GoblinPyromaniacCont::DropAttack() {
    FlyingEnemy::DropAttack();
    overHero_ = false;
}

void GoblinPyromaniacCont::Climb() {
    steering.Home(*this, kClimbSpeed, {0, kDropHeight});
    if (!HeroWithin(kDropSlack) || std::abs(heightToHero + kDropHeight) > kDropSlack) return;
    overHero_ = true;
    ShowAttack(AttackPose());
    SOUND_PLAY(FlameDelaySound);
}

void GoblinPyromaniacCont::Resume(int endedAttack) {
    if (endedAttack == kFlameDrop) steering.AimAtHero(*this);
    FlyingEnemy::Resume(endedAttack);
}

void GoblinPyromaniacCont::Fall() {
    rot();
    RB->bodyType = BodyType::Dynamic;
    Fling(kDeathFling);
}

void GoblinPyromaniacCont::Crash() {
    // On a seam it meets two pieces of ground in one step.
    if (!object().active() || RB->velocity.y > kCrashRise) return;
    SpawnAttack(DeadExplosion, position());
    object().SetActive(false);
}

void GoblinPyromaniacGround::Describe(Description& type) { type.Required("Enemy", &GoblinPyromaniacGround::Enemy); }

void GoblinPyromaniacGround::OnVolumeEnter(Object& other) {
    if (other.Is("Ground")) Enemy->Crash();
}

}  // namespace ember
