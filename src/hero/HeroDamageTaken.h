#pragma once

#include "engine/scene/Component.h"

namespace ember {

class EnemyHitbox;
class HeroController;

/// Where the hero can be hurt: parries, absorbs or takes each enemy hitbox that stays in its volume.
class HeroDamageTaken final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeStay(Object& other) override;

    Ref<HeroController> hero;
    /// The magic shield's charges, each of which absorbs a hit.
    int ShieldNumber = 0;

private:
    void Parry(EnemyHitbox& hitbox);
    void Take(EnemyHitbox& hitbox);
    /// True if the hit shocks.
    bool ApplyElement(const EnemyHitbox& hitbox);
    void Absorb();
    void KnockBack(const EnemyHitbox& hitbox, Object* flash);
};

}  // namespace ember
