#pragma once

#include <initializer_list>
#include <span>

#include "engine/scene/Component.h"

namespace ember {

class EnemyController;

/// The integers from `min` up to, but without, `max`.
struct Dice {
    int min = 0;
    int max = 0;

    float operator()(Random& random) const { return static_cast<float>(random.Integer(min, max)); }
};

/// A velocity whose parts are rolled, x first.
struct Toss {
    Dice x, y;

    Vec2 operator()(Random& random) const { return Vec2{x(random), y(random)}; }
};

enum class Coin { Little, Medium, Big };

/// A gold piece, and the speeds at which it flies out of a corpse.
struct CoinToss {
    Coin coin = Coin::Little;
    Dice x;
    Dice y{15, 40};
};

/// What an enemy leaves: gold pieces or, on easy, a credit.
struct Loot {
    std::initializer_list<CoinToss> coins;
    float easyCredit = 0;
};

/// Throws gold pieces out of an enemy, and returns them.
std::vector<Object*> ThrowCoins(const EnemyController& enemy, std::span<const CoinToss> coins);
/// Credits gold to the hero, with the bonus of the talent for it.
void CreditLoot(const EnemyController& enemy, float amount);

}  // namespace ember
