#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// A lever that is pulled once. Its animation machine, disabled until then, does the rest.
class LeverScript final : public Component {
public:
    static void Describe(Description& type);

    /// For its button.
    void ActivateLever();

    Ref<HeroController> hero;
    const Sound* OpenSound = nullptr;
    bool IsActive = false;
};

}  // namespace ember
