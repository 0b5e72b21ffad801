#pragma once

#include "level/HeroZone.h"

namespace ember {

class HeroController;
class Sky;

/// A false wall that fades for good when the hero walks into it.
class SecretWallScript final : public HeroZone {
public:
    static void Describe(Description& type);

    bool Opened = false;

private:
    void OnHeroEnter(Object& hero) override;
};

/// Swaps one scenery for another whenever the hero enters.
class GraphicSwitch final : public HeroZone {
public:
    static void Describe(Description& type);

    Ref<Object> CurrentGraphic;
    Ref<Object> NextGraphic;
    /// These three may be empty.
    Ref<Sky> NextSkybox;
    Ref<Object> BackgroundOn;
    Ref<Object> BackgroundOff;

private:
    void OnHeroEnter(Object&) override;
};

/// Keeps an object active while the hero is inside.
class ObjectTriggerActive final : public HeroZone {
public:
    static void Describe(Description& type);
    void OnStart() override;

    Ref<Object> target;
    bool StartDisable = false;

private:
    void OnHeroEnter(Object&) override { Show(true); }
    void OnHeroLeave() override { Show(false); }
    void Show(bool shown);
};

/// Keeps a copy of a template in being while the hero is inside.
class ObjectTriggerSpawn final : public HeroZone {
public:
    static void Describe(Description& type);

    const Template* source = nullptr;
    Ref<Object> CurrentObject;

private:
    void OnHeroEnter(Object&) override;
    void OnHeroLeave() override;
};

/// Holds up a bool of its own animation machine while the hero is inside.
class AnimationTriggerEnabled final : public HeroZone {
public:
    static void Describe(Description& type);

    Name BoolName;

private:
    void OnHeroEnter(Object&) override;
    void OnHeroLeave() override;
};

/// Enables its object's shape once the hero has run into the level, and half a second has passed.
class ColliderAfterStartRun final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;

    Ref<HeroController> hero;
    /// Activated at the same time, if set.
    Ref<Object> ObjectActive;

private:
    float timer_ = 0;
};

}  // namespace ember
