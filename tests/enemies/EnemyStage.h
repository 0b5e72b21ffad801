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
    /// Starts a leap that takes off by its first events and is armed to land at `armedAt`, and expects neither the
    /// take-off nor the flight to be ended by an `ATTACK_END`, only what follows the landing.
    void ExpectLeapEndsOnlyAfterLanding(EnemyController& enemy, int attack, int armedAt = 1);
    /// Starts an attack and, `seconds` into it, expects a shock or a windiness to end it and the enemy to recover.
    void ExpectAttackYields(EnemyController& enemy, int attack, Element element, float seconds = 0.3f);

    /// The worth of the gold pieces that lie about.
    float LooseGold() const;

private:
    void Toughen();

    Ref<HeroHitbox> probe_;
};

}  // namespace ember
