#pragma once

#include <array>

#include "enemies/common/Loot.h"

namespace ember {

/// The spawn zones that the smasher and the pyromaniac start in an ambush.
inline constexpr auto kGoblinChain =
    std::to_array<Name>({"GoblinWarriorSpawn", "GoblinSniperSpawn", "GoblinPyromaniacSpawn", "GoblinSmasherSpawn"});
/// Those that the warrior, the sniper and a vehicle start: all but the smasher's.
inline constexpr auto kSmallGoblinChain = std::span(kGoblinChain).first<3>();

/// What the warrior and the pyromaniac leave.
inline constexpr Loot kGoblinLoot{
    .coins = {{Coin::Little, {-10, 0}}, {Coin::Little, {-10, 0}}, {Coin::Little, {0, 10}}, {Coin::Little, {0, 10}}},
    .easyCredit = 4,
};

}  // namespace ember
