#pragma once

#include <array>

#include "enemies/common/Loot.h"
#include "enemies/common/RegularEnemy.h"

namespace ember {

/// The spawn zones that the glacier's enemies start in an ambush.
inline constexpr auto kFrostChain = std::to_array<Name>({"YetiSpawn", "SavageSpawn", "GiantSpawn", "IceSkeletonSpawn"});
inline constexpr AmbushTraits kFrostAmbush{.chain = kFrostChain, .deaf = true};

/// What all of them leave but the giant.
inline constexpr Loot kFrostLoot{
    .coins = {{Coin::Medium, {-10, 0}}, {Coin::Little, {-10, 0}}, {Coin::Little, {0, 10}}, {Coin::Little, {0, 10}}},
    .easyCredit = 8,
};

}  // namespace ember
