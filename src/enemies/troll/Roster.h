#pragma once

#include <array>

#include "enemies/common/WalkingBoss.h"

namespace ember {

/// The spawn zones that the swamp's enemies start in an ambush.
inline constexpr auto kTrollChain =
    std::to_array<Name>({"TrollWarriorSpawn", "TrollShamanSpawn", "TrollSpearmanSpawn", "TrollArcherSpawn"});

/// Of the shaman and the archer, who like to keep their distance.
inline constexpr Gait kTrollShooterGait{.backRunRoll = 60, .backRunLimit = 1.5f};

/// Of the wizard and the priest.
inline constexpr Gait kTrollBossGait{.backRunSpeed = 0.75f, .backRunLimit = 1.5f, .stopHeight = kAnyHeight};

}  // namespace ember
