#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The base of what waits for the hero with a volume.
class HeroZone : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeEnter(Object& other) final;
    void OnVolumeLeave(Object& other) final;

    bool HeroOnZone = false;

private:
    virtual void OnHeroEnter(Object& /*hero*/) {}
    virtual void OnHeroLeave() {}
};

}  // namespace ember
