#pragma once

#include "level/HeroZone.h"

namespace ember {

class Body;
class Sprite;

/// Drops a spike on the hero, once.
class CeilingSpikeTrigger final : public HeroZone {
public:
    static void Describe(Description& type);

    Ref<Body> Spike;
    Ref<Sprite> SpikeSprite;
    /// It has dropped.
    bool o = false;

private:
    void OnHeroEnter(Object&) override;
};

}  // namespace ember
