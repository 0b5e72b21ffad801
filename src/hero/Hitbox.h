#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// What the hero's and the enemies' damage carriers share: how a missile ends.
class Hitbox : public Component {
public:
    static void Describe(Description& type);

    /// Removes the object, once, leaving its effect.
    void Destr();
    /// Replaces the object, once, with its explosion.
    virtual void EXPLOSIVE() = 0;

    /// What it leaves behind.
    const Template* DestrEffect = nullptr;
    /// Takes the place of `DestrEffect` once `DestrOnHero` is set.
    const Template* DestrEffectOnHero = nullptr;
    bool DestrOnHero = false;
    bool IsDestroyed = false;

protected:
    /// The ground ends a missile of a kind that it destroys, and sets off an explosive one.
    template <class Kind>
    void EndOnGround(const Object& other, Kind kind) {
        if (!other.Is("Ground")) return;
        if (kind == Kind::MissileDestroy || kind == Kind::MissileDestroyOnGround) Destr();
        if (kind == Kind::MissileExplosive) EXPLOSIVE();
    }
    /// Spawns `explosion` as the hero's attack in the object's place, once.
    void Burst(HeroController& hero, const Template* explosion);
};

}  // namespace ember
