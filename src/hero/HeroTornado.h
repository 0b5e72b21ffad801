#pragma once

#include "engine/scene/Component.h"

namespace ember {

class AnimationMachine;

/// The moving part of a tornado.
class HeroTornado final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    /// Along its right axis.
    float Speed = 0;
    float Lifetime = 2;
    float LifetimeTimer = 0;
    /// The machine of the tornado's root, whose clip brings it back.
    Ref<AnimationMachine> Parent;
    /// It comes back, and lives twice as long.
    bool Return = false;
};

}  // namespace ember
