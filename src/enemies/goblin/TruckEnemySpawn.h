#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Releases a goblin when a vehicle comes level with it, wakes the next of its chain, and is then gone.
class TruckEnemySpawn final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;

    Ref<Object> Truck;
    /// Carries the spawn zone to start. A smasher's is not started.
    Ref<Object> Enemy_1;
    /// Inactive until this one has fired.
    Ref<Object> NextTruckEnemySpawn;
    /// The vehicle travels to the right, rather than up.
    bool ItsTruck = false;
};

}  // namespace ember
