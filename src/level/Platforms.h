#pragma once

#include "engine/scene/Component.h"

namespace ember {

class AnimationMachine;
class HeroController;

/// Carries its riders along its own right axis, to and fro between two points.
class MovePlatform final : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnFrame() override;
    void OnStep() override;

    /// Takes the hero aboard, if the hero stands on it.
    void PARENT_TO_PLATFORM();

    Ref<HeroController> Hero;
    /// What is stood on. Riders become children of its parent.
    Ref<Object> PlatformCollider;
    float Speed = 0;
    /// The end lies to the platform's right of the start. It turns 5 short of each.
    Ref<Object> StartPoint;
    Ref<Object> EndPoint;
    /// Never turns: its animation machine is enabled when the hero boards, and gets "End" at the end.
    bool Truck = false;
    /// Never turns: from the end it jumps back to the start.
    bool FlowPlatform = false;

    bool ToEndPointMove = true;
    bool OnPlatform = false;

private:
    void LetGo();
    void Turn();
    bool IsAt(const Object& point) const;
};

/// On a platform's collider: raises "Destr" while the hero stands on it. The clip does the crumbling.
class DestrPlatform final : public Component {
public:
    static void Describe(Description& type);
    void OnContactStay(Object& other) override;
    void OnContactEnd(Object& other) override;

    void DESTR_ANIM_OFF();

    Ref<AnimationMachine> DestrPlatformObj;
};

/// Makes a gold piece ride the platform that it lies on.
class GoldPlatformParent final : public Component {
public:
    static void Describe(Description& type);
    void OnContactBegin(Object& other) override;
    void OnContactEnd(Object& other) override;

    Ref<Object> goldObj;
};

}  // namespace ember
