#pragma once

#include <array>

#include "enemies/common/Loot.h"

namespace ember {

/// The spawn zones that the volcano's enemies start in an ambush.
inline constexpr auto kDemonChain =
    std::to_array<Name>({"DemonLightningSpawn", "DevilSpawn", "DemonAssassinSpawn", "DemonSmasherSpawn"});

/// What the lightning demon and the devil leave.
inline constexpr Loot kDemonCasterLoot{
    .coins = {{Coin::Medium, {-10, 0}},
              {Coin::Little, {-10, 0}},
              {Coin::Little, {-10, 10}},
              {Coin::Little, {0, 10}},
              {Coin::Little, {0, 10}}},
    .easyCredit = 9,
};

}  // namespace ember
