#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "hero/Hitbox.h"

namespace ember {

class SoundSource;

/// Carries the damage of everything that hurts enemies. An enemy's `EnemyStats` takes the hit; this scales it by the
/// hero's power, and ends the missile.
class HeroHitbox final : public Hitbox {
public:
    /// Which contacts end it. An explosive one does no damage itself: its explosion does.
    enum class hitboxType {
        MissileNoDestroy,
        MissileDestroy,
        MissileDestroyOnEnemy,
        MissileDestroyOnGround,
        MissileExplosive
    };
    enum class damageType { Fire, Ice, Lightning, Wind, None };

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnEnable() override;
    void OnStart() override;
    void OnVolumeEnter(Object& other) override;

    /// Replaces the object, once, with its explosion, which is its `DestrEffect`.
    void EXPLOSIVE() override;

    Ref<HeroController> Hero;
    float damage = 0;
    /// The damage as authored, from which each enabling scales it afresh.
    float startDamage = 0;
    hitboxType HitboxType = hitboxType::MissileNoDestroy;
    damageType DamageType = damageType::None;
    /// The damage text goes on the enemy, rather than on the hitbox, along that axis.
    bool TextOnEnemyX = false, TextOnEnemyY = false;
    const Sound* DamageSound = nullptr;
    /// Plays `DamageSound`; if empty, the object's own source does.
    Ref<SoundSource> AudioSourceDamageSound;
    const Template* DamageEffect = nullptr;
    /// Those it has hit since it was last enabled.
    std::vector<Ref<Object>> DamagedEnemies;
    bool NotMultiplyDamage = false;
    /// Kills outright.
    bool OneShot = false;

private:
    void ScaleDamage();
};

constexpr auto Words(HeroHitbox::hitboxType) {
    return std::to_array<std::string_view>(
        {"MissileNoDestroy", "MissileDestroy", "MissileDestroyOnEnemy", "MissileDestroyOnGround", "MissileExplosive"});
}
constexpr auto Words(HeroHitbox::damageType) {
    return std::to_array<std::string_view>({"Fire", "Ice", "Lightning", "Wind", "None"});
}

}  // namespace ember
