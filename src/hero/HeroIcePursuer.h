#pragma once

#include "engine/scene/Component.h"

namespace ember {

class EnemyStats;
class HeroController;
class HeroHitbox;

/// A shard that waits over the hero until an enemy comes within its `Volume`, and then hunts that one down.
class HeroIcePursuer final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;
    void OnStep() override;
    void OnVolumeEnter(Object& other) override;

    Ref<HeroController> Hero;
    Ref<HeroHitbox> Missile;
    /// Flies along its forward axis, and takes the missile with it.
    Ref<Object> moveObject;
    float speed = 0;
    /// The fraction of the remaining turn that it makes in a second.
    float speedRot = 0;
    /// Its place in the hero's hold, from 1.
    int PursuerNumber = 0;

    bool Move = false;
    Ref<EnemyStats> ES;
    Ref<Object> Target;
};

}  // namespace ember
