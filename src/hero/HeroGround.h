#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// The sensor at the hero's feet: tells the controller when it lands, on what, and when it leaves the ground.
class HeroGround final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeStay(Object& other) override;
    void OnVolumeLeave(Object& other) override;

    Ref<HeroController> hero;

private:
    void Land();
};

/// On a piece of ground: how the hero's steps sound from there on.
class HeroStepSounds final : public Component {
public:
    static void Describe(Description& type);

    std::array<const Sound*, 3> StepSound{};
};

}  // namespace ember
