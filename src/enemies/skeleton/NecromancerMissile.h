#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// Beside an `EnemyHitbox`: homes in on the hero for as long as it lasts, and circles back if it misses.
class NecromancerMissile final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnStep() override;

    /// Points it at so many degrees from the right.
    void Head(float degrees) const { moveObject->SetRotation(Euler(-degrees, 90, 0)); }

    /// The part that turns: its forward axis is the heading.
    Ref<Object> moveObject;
    float speed = 0;
    /// The fraction of the way to the hero by which the heading turns in a second.
    float speedRot = 0;
    /// It sets off straight at the hero, rather than in any direction.
    bool startRotateHero = false;
    /// It sets off as its creator has pointed it.
    bool NotRotate = false;

private:
    Ref<HeroController> hero_;
};

}  // namespace ember
