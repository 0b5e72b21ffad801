#pragma once

#include "level/HeroZone.h"

namespace ember {

class EnemyHitbox;
class HeroController;

/// A bouncing stone that hurts hero and enemies alike. It ends with its hitbox, or at a volume tagged "Respawn".
class StoneBoulder final : public Component {
public:
    static void Describe(Description& type);
    void OnFrame() override;
    void OnVolumeEnter(Object& other) override;
    void OnContactBegin(Object& other) override;

    /// Hurts the hero.
    Ref<EnemyHitbox> Hitbox;
    /// Hurts enemies.
    Ref<Object> HitboxHero;
    const Template* GroundingEffect = nullptr;
};

/// Throws a stone every `SpawnTime` seconds that the hero spends in its zone.
class StoneBoulderSpawn final : public HeroZone {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override;
    void OnFrame() override;

    Ref<HeroController> Hero;
    const Template* StoneBoulderPrefab = nullptr;
    float VelocityX = 0;
    float VelocityY = 0;
    float AngularVelocity = 0;
    float SpawnTime = 0;
    /// Content may give it a head start.
    float Timer = 0;
};

}  // namespace ember
