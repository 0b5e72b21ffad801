#pragma once

#include "engine/scene/Component.h"

namespace ember {

class EnemyStats;
class Slider;

/// Keeps a health bar or an element's scale above its enemy, and removes it when the enemy is dead or gone.
class EnemyBarScript final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override { Follow(); }
    void OnFrame() override;

    Ref<EnemyStats> enemy;
    /// Of a health bar: the pale bar behind it, which trails a loss.
    Ref<Slider> healthBarBack;
    /// Its height above the enemy's `HealthBarPosition`.
    float PosY = 0;

private:
    void Follow();
};

}  // namespace ember
