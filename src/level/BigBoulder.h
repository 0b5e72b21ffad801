#pragma once

#include "level/HeroZone.h"

namespace ember {

class ClipPlayer;
class HeroController;

/// Rolls along its right axis. Each path marker that it meets fires the animation trigger of the marker's name, which
/// turns it onto the next stretch, until the one named "Finish" stops it.
class BigBoulder final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnStep() override;
    void OnVolumeEnter(Object& other) override;

    Ref<HeroController> Hero;
    float Speed = 0;
    bool Move = false;
    Ref<Object> FinishDust;
    /// What spins it.
    Ref<ClipPlayer> BigBoulderSprite;
    Ref<Object> Hitbox;
    Ref<Object> MoveDust;

private:
    void Stop();
};

/// Lets the boulder loose, once.
class BigBoulderStartTrigger final : public HeroZone {
public:
    static void Describe(Description& type);

    Ref<HeroController> Hero;
    Ref<BigBoulder> Boulder;
    /// What held it back.
    Ref<Object> Wall;
    Ref<Object> Dust;
    Ref<Object> MoveDust;

private:
    void OnHeroEnter(Object&) override;
};

}  // namespace ember
