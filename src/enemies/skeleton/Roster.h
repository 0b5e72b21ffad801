#pragma once

#include <array>

#include "enemies/common/Loot.h"

namespace ember {

/// The spawn zones that the crypt's enemies start in an ambush.
inline constexpr auto kSkeletonChain =
    std::to_array<Name>({"SkeletonSpawn", "NecromancerSpawn", "GhostSpawn", "ButcherSpawn"});

/// What all of them leave but the butcher.
inline constexpr Loot kSkeletonLoot{
    .coins = {{Coin::Medium, {-10, -5}}, {Coin::Little, {-5, 5}}, {Coin::Little, {5, 10}}},
    .easyCredit = 7,
};

}  // namespace ember
