#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Store.h"

namespace ember {

class Body;
class EndLevelScript;
class HeroController;

/// A chest that throws out its gold once, and stands open in later runs of a level that was finished.
class ChestScript final : public Component {
public:
    static void Describe(Description& type);

    /// For its button.
    void OPEN_CHEST();
    /// For its opening clip.
    void GOLD_VELOCITY();
    void CAM_SHAKE();

    /// The key under which it is remembered.
    StoreKey ChestName() const;

    Ref<HeroController> Hero;
    /// Distinct within a level.
    int ChestNumber = 1;
    std::vector<Ref<Body>> GoldObjects;
    const Sound* ChestOpenSound = nullptr;
    Ref<EndLevelScript> EndLevelObject;

    bool Opened = false;
};

}  // namespace ember
