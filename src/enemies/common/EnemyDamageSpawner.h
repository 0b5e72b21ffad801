#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// A boss's sweeping attack: travels along its right axis, leaving missiles, until it meets its wall.
class EnemyDamageSpawner final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnVolumeEnter(Object& other) override;

    Ref<HeroController> hero;
    const Template* missile = nullptr;
    float speed = 0;
    /// Seconds between two missiles.
    float SpawnCycle = 0;
    /// The first missile comes at once.
    bool startSpawn = false;
    /// It ends at an "R_Wall" rather than an "L_Wall".
    bool rightDestr = false;
    /// The missiles point up.
    bool SpawnToUp = false;
    /// The scale of the next missile, and its growth after each. If that is negative, they keep their own scale.
    float ScaleSpawn = 1;
    float ScalePlus = 0;

private:
    float timer_ = 0;
};

}  // namespace ember
