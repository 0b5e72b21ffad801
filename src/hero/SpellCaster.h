#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

/// What the hero and its shadow clones have in common: the missiles of the main spells, with the upgrades bought.
class SpellCaster : public Component {
public:
    static void Describe(Description& type);

    /// 1 facing right, -1 facing left.
    float direction() const { return rotateRight ? 1.f : -1.f; }

    bool rotateRight = true;
    /// In front of the caster, where missiles begin, and behind it.
    Ref<Object> SpawnPos_1, SpawnPos_2;
    const Template *Fireball = nullptr, *FireballExplosion = nullptr;
    const Template *FireballSmall = nullptr, *FireballExplosionSmall = nullptr;
    const Template *IceSpike = nullptr, *IceSpikePierceDamageEffect = nullptr, *IceSpikesBig = nullptr;
    const Template* LightningSpark = nullptr;
    const Sound* LightningSpawn = nullptr;
    const Template* Tornado = nullptr;
    /// Ice casts since the last big spikes.
    int IceSpikeNumber = 0;
    float LightningSparksTimer = 0;

protected:
    /// Spawns an attack whose hitboxes know the hero.
    virtual Object& Launch(const Template* attack, Vec3 at, Quat facing) = 0;
    Object& LaunchAhead(const Template* attack) { return Launch(attack, SpawnPos_1->position(), rotation()); }

    /// Returns the big fireball.
    Object& CastFire();
    /// Every fourth cast that is `counted` adds the big spikes.
    void CastIce(bool counted);
    /// Returns the tornado in front and the one behind, which may be null.
    std::array<Object*, 2> CastWind();
    /// Throws a volley of sparks whenever one is due; once a frame while they are to fly.
    void KeepSparks();

private:
    Object& ThrowFireball(const Template* fireball, const Template* explosion, glm::ivec2 along, glm::ivec2 up);
};

}  // namespace ember
