#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Marks a zone that heals enemies. The healing is done by `EnemyStats`, which knows the zone by its tag.
class EnemyHealbox final : public Component {};

}  // namespace ember
