#pragma once

#include "engine/scene/Component.h"

namespace ember {

class AnimationMachine;
class HeroController;

/// A volume that shows a button in the world while the hero stands in it, and selects it so that Submit presses it.
class ButtonWorldTrigger final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeStay(Object& other) override;
    void OnVolumeLeave(Object& other) override;
    void OnFrame() override;
    void OnDisable() override { Withdraw(); }

    Ref<HeroController> Hero;
    /// The button's machine, which takes the bool "On".
    Ref<AnimationMachine> ButtonObj;
    bool HeroOnTrigger = false;

private:
    void Withdraw();
};

}  // namespace ember
