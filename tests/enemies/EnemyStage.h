#pragma once

#include "HeroStage.h"
#include "enemies/common/EnemyStats.h"
#include "enemies/common/RegularEnemy.h"
#include "hero/HeroHitbox.h"

namespace ember {

/// A `HeroStage` with the means to set an enemy on the hero, and to strike back.
class EnemyStage : public HeroStage {
public:
    using Element = HeroHitbox::damageType;
    /// A leap, with the event of its clip that arms its landing. The events before that one take it off.
    struct Leap {
        int attack = 0;
        int armedAt = 1;
        /// An `ATTACK_END` before the landing leaves it alone.
        bool waitsToLand = false;
    };
    /// More than any enemy has.
    static constexpr float kOverkill = 1e6f;

    using HeroStage::HeroStage;

    /// `Play`, with a hero who can take a beating and whose spells bring on their debuffs.
    void Open(std::string_view children = {});
    /// Starts a boss's shipped level, with a hero who can take a beating.
    void OpenArena(const std::string& scene);
    /// `Open` with a zone named "Zone", given as in "from: zones/ghost, at: [50, 0]". Returns the enemy that it makes.
    RegularEnemy& Meet(std::string_view zone, std::string_view others = {});

    /// Lets a real hitbox touch an enemy for a tick.
    void Hit(const EnemyController& enemy, float damage, Element element = Element::None);
    /// Brings on a debuff, at next to no cost in health.
    void Afflict(EnemyController& enemy, Element element);
    /// Gives it aggro, but such long waits that it starts no attack by itself.
    static void Restrain(EnemyController& enemy);

    /// The attack that it starts, or 0, with the hero at `toHero` from it, `waited` of its wait gone and these rolls.
    int Choice(EnemyController& enemy, Vec2 toHero, float waited, std::initializer_list<float> rolls = {});
    /// Starts an attack on a hero at `toHero` from it, and expects that to hurt the hero and to end by itself.
    void ExpectAttackLands(EnemyController& enemy, int attack, Vec2 toHero);
    /// Expects a leap to end by itself, as its clip plays; and an `ATTACK_END` to end it before it takes off and in the
    /// air, or, if it `waitsToLand`, only once it has landed.
    void ExpectLeapEnds(EnemyController& enemy, const Leap& leap);
    /// Starts an attack and, `seconds` into it, expects a shock or a windiness to end it and the enemy to recover.
    void ExpectAttackYields(EnemyController& enemy, int attack, Element element, float seconds = 0.3f);

    /// The worth of the gold pieces that lie about.
    float LooseGold() const;

private:
    void Toughen();

    Ref<HeroHitbox> probe_;
};

}  // namespace ember
