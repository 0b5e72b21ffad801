/*
 * Counts down an ambush's enemies and triggers its animation machine once none are left; until
 * then, Confine keeps an x between the gates.
 */
#include "enemies/common/Ambush.h"

#include <algorithm>

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"

namespace ember {

void Ambush::Describe(Description& type) {
    type.Needs<AnimationMachine>();
    type.RequiredFields("Hero", &Ambush::Hero, "NumberOfEnemies", &Ambush::NumberOfEnemies, "Left", &Ambush::Left,
                        "Right", &Ambush::Right);
    type.Operation("CAM_SHAKE", &Ambush::CAM_SHAKE);
}

void Ambush::Close() { Get<AnimationMachine>()->SetEnabled(true); }

void Ambush::ENEMY_DEAD() {
    --NumberOfEnemies;
    // Not an exact test for zero, so a count that starts at or falls below zero also sets the
    // trigger.
    if (NumberOfEnemies <= 0) Get<AnimationMachine>()->SetTrigger("Destr");
}

void Ambush::CAM_SHAKE() { Hero->CAMSHAKE(0.3f, 0.7f); }

float Ambush::Confine(float x) const {
    if (NumberOfEnemies <= 0) return x;
    // Left must not lie to the right of Right, as std::clamp requires. With gates at 100 and 500,
    // 620 becomes 500.
    return std::clamp(x, Left->position().x, Right->position().x);
}

}  // namespace ember
