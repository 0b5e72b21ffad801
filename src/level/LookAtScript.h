#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// Aims a missile at the hero when its clip says so.
class LookAtScript final : public Component {
public:
    static void Describe(Description& type);

    /// Points the forward axis of `LookAtObj` at the hero, then turns `Missile` like `MissileRotationObj`.
    void LOOK_AT();

    Ref<Object> Missile;
    Ref<Object> MissileRotationObj;
    Ref<Object> LookAtObj;
    Ref<HeroController> Hero;
};

}  // namespace ember
