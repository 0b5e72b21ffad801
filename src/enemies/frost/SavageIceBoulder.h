#pragma once

#include "engine/scene/Component.h"

namespace ember {

class EnemyHitbox;

/// A thrown boulder of ice. It ends with its hitbox, or breaks at the first bounce after its `Lifetime`.
class SavageIceBoulder final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;
    void OnContactBegin(Object& other) override;

    Ref<EnemyHitbox> Hitbox;
    const Template* GroundingEffect = nullptr;
    float Lifetime = 6;

private:
    float age_ = 0;
};

}  // namespace ember
