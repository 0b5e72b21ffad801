/*
 * Waits for the hero in a volume, then turns the hanging spike into a falling body.
 */
#include "level/CeilingSpikeTrigger.h"

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"

namespace ember {

namespace {

constexpr float kDropSpeed = 50;
constexpr int kFallingOrder = 300;

}  // namespace

void CeilingSpikeTrigger::Describe(Description& type) {
    HeroZone::Describe(type);
    type.RequiredFields("Spike", &CeilingSpikeTrigger::Spike, "SpikeSprite", &CeilingSpikeTrigger::SpikeSprite);
}

void CeilingSpikeTrigger::OnHeroEnter(Object&) {
    // The latch is set before the test for a spike, so an entry that finds none still uses up the
    // trigger.
    if (std::exchange(o, true) || !Spike) return;
    Get<Volume>()->SetEnabled(false);
    Spike->bodyType = BodyType::Dynamic;
    Spike->velocity = {0, -kDropSpeed};
    SpikeSprite->order = kFallingOrder;
}

}  // namespace ember
