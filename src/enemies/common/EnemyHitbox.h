#pragma once

#include <array>
#include <string_view>

#include "hero/Hitbox.h"

namespace ember {

/// The damage carrier of everything that hurts the hero. The hero's intake reads it, and asks it to go or to burst.
class EnemyHitbox final : public Hitbox {
public:
    /// Which contacts end it.
    enum class hitboxType {
        MissileNoDestroy,
        MissileDestroy,
        MissileDestroyOnHero,
        MissileDestroyOnGround,
        MissileExplosive
    };
    /// The debuff that it gives the hero.
    enum class damageType { No, Fire, Ice, Lightning, Wind };

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnEnable() override { blocked = false; }
    void OnStart() override;
    void OnVolumeEnter(Object& other) override;

    /// Replaces it, once, with its `ExplosiveEffect`.
    void EXPLOSIVE() override;

    Ref<HeroController> hero;
    float Damage = 0;
    /// The speed at which the hero is knocked back.
    float PushX = 45;
    float PushY = 0;
    bool CanBlock = true;
    /// The hero's intake ignores it.
    bool blocked = false;
    /// A hit takes the hero's whole health.
    bool OneShot = false;
    hitboxType HitboxType = hitboxType::MissileNoDestroy;
    damageType DamageType = damageType::No;
    /// Of each tick of a burn.
    float DebuffDamage = 0;
    float DebuffTime = 0;

    /// The hero's missile that it becomes when parried, flying toward the side on which `ParryPos` lies.
    const Template* ParryMissile = nullptr;
    Ref<Object> ParryPos;
    float ParryVelocityX = 0;
    float ParryVelocityY = 0;

    const Sound* DamageSound = nullptr;
    const Template* DamageEffect = nullptr;
    const Template* ExplosiveEffect = nullptr;
};

constexpr auto Words(EnemyHitbox::hitboxType) {
    return std::to_array<std::string_view>(
        {"MissileNoDestroy", "MissileDestroy", "MissileDestroyOnHero", "MissileDestroyOnGround", "MissileExplosive"});
}
constexpr auto Words(EnemyHitbox::damageType) {
    return std::to_array<std::string_view>({"No", "Fire", "Ice", "Lightning", "Wind"});
}

/// Beside a missile's `EnemyHitbox`: leaves an explosion where the missile first touches the ground.
class EnemyExplosiveDelaySpawn final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeEnter(Object& other) override;

    const Template* Explosive = nullptr;
    /// The explosion has been made.
    bool one = false;
};

}  // namespace ember
