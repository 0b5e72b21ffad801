#pragma once

#include <limits>

#include "enemies/common/BossEnemy.h"
#include "enemies/common/Walking.h"

namespace ember {

/// The `stopHeight` of a boss's gait: it never minds how high the hero is.
inline constexpr Range kAnyHeight{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

/// A boss that chases the hero on foot.
class WalkingBoss : public Walking<BossEnemy> {
protected:
    /// `traits` and `gait` must outlive it.
    WalkingBoss(const BossTraits& traits, const Gait& gait) : Walking(gait, traits) {}
};

}  // namespace ember
