#pragma once

#include "level/HeroZone.h"

namespace ember {

class HeroController;

/// Pushes the hero along its right axis, and may keep a debuff on the hero.
class WindZones final : public HeroZone {
public:
    static void Describe(Description& type);
    void OnStep() override;

    float Speed = 0;
    bool Freezing = false;
    bool Windiness = false;

private:
    void OnHeroEnter(Object& hero) override;

    Ref<HeroController> hero_;
};

}  // namespace ember
