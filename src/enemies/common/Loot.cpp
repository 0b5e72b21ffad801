/*
 * Pays out an enemy's gold, either as pieces thrown from its `DamagePosition` or as a credit
 * straight to the hero. Both ways go through `HC`, which must be set.
 */
#include "enemies/common/Loot.h"

#include "enemies/common/EnemyController.h"
#include "enemies/common/EnemyStats.h"
#include "engine/physics/Body.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr Dice kAngle{0, 360};
constexpr Dice kSpin{-150, 150};

}  // namespace

std::vector<Object*> ThrowCoins(const EnemyController& enemy, std::span<const CoinToss> coins) {
    // Indexed by the value of Coin, so the order must stay that of the enum.
    const std::array templates{enemy.HC->GoldLittle, enemy.HC->GoldMedium, enemy.HC->GoldBig};
    Random& random = enemy.random();
    std::vector<Object*> pieces;
    for (const CoinToss& toss : coins) {
        const Template* source = templates[static_cast<size_t>(toss.coin)];
        pieces.push_back(&enemy.Spawn(source, enemy.ES->DamagePosition->position(), Roll(kAngle(random))));
    }
    // Angles, velocities and spins are rolled in three separate passes; merging the loops would
    // change which random number each piece gets.
    for (size_t i = 0; i < coins.size(); ++i) pieces[i]->Get<Body>()->velocity = Toss{coins[i].x, coins[i].y}(random);
    for (Object* piece : pieces) piece->Get<Body>()->angularVelocity = kSpin(random);
    return pieces;
}

void CreditLoot(const EnemyController& enemy, float amount) {
    enemy.HC->CreditGold(amount * GoldFactor(enemy.store()), enemy.HC->center());
}

}  // namespace ember
