/*
 * Builds the missiles of the main spells and applies the upgrades that the store says are owned.
 * Each cast spawns through the virtual Launch, so the derived caster decides how an attack comes
 * into being, and only then are its speed and hitbox changed. Upgrades are looked up at every
 * cast, so a new purchase counts from the next one. Ice casts and sparks also keep a count and a
 * timer between calls.
 */
#include "hero/SpellCaster.h"

#include "enemies/common/EnemyHitbox.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "hero/HeroHitbox.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr int kCastsPerBigSpikes = 4;
/// How far below a caster in the air the big spikes look for the ground to break out of: about a double jump.
constexpr float kBigSpikesReach = 80;
constexpr float kSparksInterval = 0.75f;

// A missile carries the hitbox of one side or of the other.

void MakeExplosive(Object& missile, const Template* explosion) {
    if (auto* hitbox = missile.Get<HeroHitbox>()) {
        hitbox->HitboxType = HeroHitbox::hitboxType::MissileExplosive;
        // The hero's hitbox bursts with its DestrEffect, the hostile one with a separate
        // ExplosiveEffect.
        hitbox->DestrEffect = explosion;
    } else if (auto* hostile = missile.Get<EnemyHitbox>()) {
        hostile->HitboxType = EnemyHitbox::hitboxType::MissileExplosive;
        hostile->ExplosiveEffect = explosion;
    }
}

void MakePiercing(Object& missile, const Template* hitEffect) {
    // The template parameter lets one body serve both hitbox types, each with its own enum. Get
    // gives null for the type that the missile lacks.
    const auto pierce = [&]<class Hitbox>(Hitbox* hitbox) {
        if (!hitbox) return;
        // The ground still ends a missile of this kind.
        hitbox->HitboxType = Hitbox::hitboxType::MissileDestroyOnGround;
        hitbox->DamageEffect = hitEffect;
    };
    pierce(missile.Get<HeroHitbox>());
    pierce(missile.Get<EnemyHitbox>());
}

void Throw(Object& missile, Vec2 velocity) {
    if (Body* body = missile.Get<Body>()) body->velocity = velocity;
}

}  // namespace

void SpellCaster::Describe(Description& type) {
    type.RequiredFields("SpawnPos_1", &SpellCaster::SpawnPos_1, "SpawnPos_2", &SpellCaster::SpawnPos_2, "Fireball",
                        &SpellCaster::Fireball, "FireballExplosion", &SpellCaster::FireballExplosion, "FireballSmall",
                        &SpellCaster::FireballSmall, "FireballExplosionSmall", &SpellCaster::FireballExplosionSmall,
                        "IceSpike", &SpellCaster::IceSpike, "IceSpikePierceDamageEffect",
                        &SpellCaster::IceSpikePierceDamageEffect, "IceSpikesBig", &SpellCaster::IceSpikesBig,
                        "LightningSpark", &SpellCaster::LightningSpark, "LightningSpawn", &SpellCaster::LightningSpawn,
                        "Tornado", &SpellCaster::Tornado);
}

Object& SpellCaster::CastFire() {
    Object& fireball = ThrowFireball(Fireball, FireballExplosion, {110, 125}, {15, 25});
    // The upward ranges do not meet: one small fireball flies below the big one's 15 to 25, the
    // other above it.
    if (Owns(store(), SpellUpgrade::Fire3)) {
        ThrowFireball(FireballSmall, FireballExplosionSmall, {75, 100}, {0, 10});
        ThrowFireball(FireballSmall, FireballExplosionSmall, {75, 100}, {30, 40});
    }
    return fireball;
}

// `along` and `up` are the bounds that its speeds are drawn from.
Object& SpellCaster::ThrowFireball(const Template* fireball, const Template* explosion, glm::ivec2 along,
                                   glm::ivec2 up) {
    Object& missile = LaunchAhead(fireball);
    Throw(missile, {direction() * random().Integer(along[0], along[1]), random().Integer(up[0], up[1])});
    // This covers the small fireballs too, each with the explosion passed for it.
    if (Owns(store(), SpellUpgrade::Fire2)) MakeExplosive(missile, explosion);
    return missile;
}

void SpellCaster::CastIce(bool counted) {
    Object& spike = LaunchAhead(IceSpike);
    if (Owns(store(), SpellUpgrade::Ice2)) MakePiercing(spike, IceSpikePierceDamageEffect);
    // An uncounted cast returns before the increment. Counted casts 1 to 3 stop here; the fourth
    // goes on and sets the count back to 0.
    if (!counted || ++IceSpikeNumber < kCastsPerBigSpikes) return;
    Object& spikes = LaunchAhead(IceSpikesBig);
    // They grow out of the ground, so a caster in the air raises them from the ground below it.
    const auto ground = scene().physics().CastRay(position(), {0, -1}, "Ground");
    // Ground 30 below the caster lowers the spikes by 30. If it is further than 80, or there is
    // none, they stay at the height of SpawnPos_1.
    if (ground && ground->distance <= kBigSpikesReach) spikes.Move(Vec3{0, -ground->distance, 0});
    IceSpikeNumber = 0;
}

std::array<Object*, 2> SpellCaster::CastWind() {
    const auto raise = [this](const Object& side, Quat facing) {
        // Only x comes from the spawn point; the height is the caster's own.
        return &Launch(Tornado, {side.position().x, position().y, 0}, facing);
    };
    return {raise(*SpawnPos_1, rotation()),
            Owns(store(), SpellUpgrade::Wind2) ? raise(*SpawnPos_2, Facing(!rotateRight)) : nullptr};
}

void SpellCaster::KeepSparks() {
    if ((LightningSparksTimer += dt()) < kSparksInterval) return;
    // Set to zero rather than reduced by the interval, so a long frame gives one volley and no
    // backlog.
    LightningSparksTimer = 0;
    // The fan spreads evenly to both sides, so it needs no direction(); only the middle spark
    // varies.
    const Vec2 fan[] = {{48, 40}, {24, 55}, {random().Integer(-5, 5), 65}, {-24, 55}, {-48, 40}};
    for (const Vec2 velocity : fan) Throw(LaunchAhead(LightningSpark), velocity);
}

}  // namespace ember
