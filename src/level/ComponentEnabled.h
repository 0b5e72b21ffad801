#pragma once

#include "engine/scene/Component.h"

namespace ember {

class AnimationMachine;

/// Holds back its object's animation machine for a time after each activation.
class ComponentEnabled final : public Component {
public:
    static void Describe(Description& type);
    void OnEnable() override;
    void OnFrame() override;

    float delay = 0;
    /// Without it nothing is held back.
    bool ANIMATION = false;

private:
    Ref<AnimationMachine> machine_;
    float timer_ = 0;
};

}  // namespace ember
