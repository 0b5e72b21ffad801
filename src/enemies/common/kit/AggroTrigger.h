#pragma once

#include "engine/scene/Component.h"

namespace ember {

class RegularEnemy;

/// Wakes its spawn zone's enemy when the hero walks into it, and is then gone.
class AggroTrigger final : public Component {
public:
    void OnVolumeEnter(Object& other) override;

    /// Set by the spawn zone.
    Ref<RegularEnemy> Enemy;
};

}  // namespace ember
