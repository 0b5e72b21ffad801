#pragma once

#include "engine/scene/Component.h"

namespace ember {

class HeroController;

/// The walls that shut the hero in with an ambush: they rise with its first enemy and fall with its last.
class Ambush final : public Component {
public:
    static void Describe(Description& type);

    /// Starts their machine, unless it runs.
    void Close();
    void ENEMY_DEAD();
    void CAM_SHAKE();
    /// An x of one of its enemies, brought between the gates while they stand. What walks runs into them; what flies
    /// is held by this.
    float Confine(float x) const;

    Ref<HeroController> Hero;
    /// Those that have yet to die.
    int NumberOfEnemies = 0;
    Ref<Object> Left;
    Ref<Object> Right;
};

}  // namespace ember
