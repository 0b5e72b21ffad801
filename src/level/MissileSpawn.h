#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// A trap that shoots when its clip says so.
class MissileSpawn final : public Component {
public:
    static void Describe(Description& type);

    void SpawnMissile();
    void Spawn_2_Missiles();
    /// Throws the missile with a random velocity.
    void SpawnVolcanoMissile();

    /// Where a missile starts, and where its flash shows.
    struct Muzzle {
        Ref<Object> missile;
        Ref<Object> effect;
    };

    Ref<HeroController> Hero;
    const Template* Missile = nullptr;
    const Template* MissileSpawnEffect = nullptr;
    Muzzle first;
    /// Only for the double shot.
    Muzzle second;
    Range volcanoVelocityX;
    Range volcanoVelocityY;
    /// An angular volcano that doesn't face right throws to the left.
    bool rotateRight = true;
    bool AngularVolcano = false;

private:
    Object& Fire(const Muzzle& muzzle);
};

}  // namespace ember
