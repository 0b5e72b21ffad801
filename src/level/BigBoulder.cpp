/*
 * Rolls the boulder along its right axis while Move is set, and lets the markers in its way steer
 * it. The start trigger sets Move and enables the boulder's volume, through which OnVolumeEnter
 * learns of markers. Turns are left to the animation machine, and the "Finish" marker ends the run
 * through Stop.
 */
#include "level/BigBoulder.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {

namespace {

// Each name must also be a trigger of the boulder's animation machine.
constexpr std::string_view kTurns[] = {"1_to_2", "2_to_4", "4_to_3", "4_to_7", "2_to_1", "1_to_3", "3_to_5"};
constexpr float kEasySlowdown = 2.5f;

void Quake(HeroController& hero) { hero.CAMSHAKE(0.75f, 0.75f); }

}  // namespace

void BigBoulder::Describe(Description& type) {
    type.Required("Hero", &BigBoulder::Hero);
    type.Fields("Speed", &BigBoulder::Speed, "Move", &BigBoulder::Move);
    type.RequiredFields("FinishDust", &BigBoulder::FinishDust, "BigBoulderSprite", &BigBoulder::BigBoulderSprite,
                        "Hitbox", &BigBoulder::Hitbox, "MoveDust", &BigBoulder::MoveDust);
    type.Needs<AnimationMachine>();
    type.Needs<Volume>();
}

void BigBoulder::OnStart() {
    // Taken off once, at the start: a Speed of 20 becomes 17.5.
    if (IsEasy(store())) Speed -= kEasySlowdown;
}

void BigBoulder::OnStep() {
    if (Move) object().Move(object().right() * Speed * dt());
}

void BigBoulder::OnVolumeEnter(Object& other) {
    // Here "Finish" is the kind that all markers share; the name below tells the last one from the
    // turns.
    if (!other.Is("Finish")) return;
    if (other.name() == "Finish") {
        Stop();
    } else if (std::ranges::count(kTurns, other.name())) {
        Get<AnimationMachine>()->SetTrigger(Name(other.name()));
    } else {
        // A marker with an unknown name is left in place.
        return;
    }
    // A used marker goes, so it cannot fire twice.
    other.Destroy();
}

void BigBoulder::Stop() {
    Move = false;
    FinishDust->SetActive(true);
    BigBoulderSprite->SetEnabled(false);
    // The hitbox may already be gone by the time the boulder stops.
    if (Hitbox) Hitbox->Destroy();
    MoveDust->SetActive(false);
    Quake(*Hero);
}

void BigBoulderStartTrigger::Describe(Description& type) {
    HeroZone::Describe(type);
    type.RequiredFields("Hero", &BigBoulderStartTrigger::Hero, "Boulder", &BigBoulderStartTrigger::Boulder, "Wall",
                        &BigBoulderStartTrigger::Wall, "Dust", &BigBoulderStartTrigger::Dust, "MoveDust",
                        &BigBoulderStartTrigger::MoveDust);
}

void BigBoulderStartTrigger::OnHeroEnter(Object&) {
    Boulder->Move = true;
    Boulder->Get<Volume>()->SetEnabled(true);
    Wall->SetActive(false);
    Dust->SetActive(true);
    MoveDust->SetActive(true);
    Quake(*Hero);
    object().Destroy();
}

}  // namespace ember
