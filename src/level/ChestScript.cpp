/*
 * Opens the chest and throws its gold. OPEN_CHEST starts the animation and reports to the
 * EndLevelScript, which keeps the count. Opened is shared with that script, which sets it at the
 * start for a chest from an earlier run and reads it when saving.
 */
#include "level/ChestScript.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "level/EndLevelScript.h"
#include "shell/SavedKeys.h"

namespace ember {

void ChestScript::Describe(Description& type) {
    type.Required("Hero", &ChestScript::Hero);
    type.Fields("ChestNumber", &ChestScript::ChestNumber, "GoldObjects", &ChestScript::GoldObjects);
    type.RequiredFields("ChestOpenSound", &ChestScript::ChestOpenSound, "EndLevelObject", &ChestScript::EndLevelObject);
    type.Operations("OPEN_CHEST", &ChestScript::OPEN_CHEST, "GOLD_VELOCITY", &ChestScript::GOLD_VELOCITY, "CAM_SHAKE",
                    &ChestScript::CAM_SHAKE);
    type.Needs<AnimationMachine>();
}

void ChestScript::OPEN_CHEST() {
    // EndLevelScript::OnStart has already counted a chest that it marked Opened, so going on here
    // would count it twice.
    if (std::exchange(Opened, true)) return;
    Get<AnimationMachine>()->SetBool("Open", true);
    EndLevelObject->OPEN_CHEST();
    Hero->SoundPlay(ChestOpenSound);
}

void ChestScript::GOLD_VELOCITY() {
    for (Body* piece : GoldObjects) {
        // A slot may be empty, and the other pieces must still fly.
        if (!piece) continue;
        piece->velocity = {random().Integer(-30, 30), random().Integer(60, 80)};
        piece->angularVelocity = static_cast<float>(random().Integer(-150, 150));
    }
}

void ChestScript::CAM_SHAKE() { Hero->CAMSHAKE(0.4f, 0.6f); }

StoreKey ChestScript::ChestName() const { return keys::Chest(ChestNumber, LevelNumber(scenes())); }

}  // namespace ember
