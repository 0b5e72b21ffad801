#pragma once

#include "hero/SpellCaster.h"

namespace ember {

class AnimationMachine;
class HeroController;

/// A shadow of the hero that repeats a main spell for a while: for the hero or, as an `EnemyClone`, against it.
/// Its creator sets `Hero`, and the "AttackType" of its animation machine.
class HeroShadowClone final : public SpellCaster {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;

    void ATTACK();
    /// Starts the first attack clip with 1, and the second with 2.
    void ATTACK_NUMBER_SWITCH(int number);
    /// Turns a hostile clone toward the hero.
    void ROTATE_TO_HERO();
    void SoundPlay(const Sound* clip);

    Ref<HeroController> Hero;
    /// Marks both its coming and its going.
    const Template* SpawnEffect = nullptr;
    /// By element: what burns in its right and left hand.
    struct Hands {
        Ref<Object> right, left;
    } FireEffect, IceEffect, LightningEffect, WindEffect;
    /// Its own beams, which its clips show.
    Ref<Object> Lightning, LightningBig;
    float LifetimeDuration = 0;
    bool EnemyClone = false;

private:
    Object& Launch(const Template* attack, Vec3 at, Quat facing) override;

    Ref<AnimationMachine> Anim;
    float LifetimeTimer = 0;
    float IdleTimer = 0;
};

}  // namespace ember
