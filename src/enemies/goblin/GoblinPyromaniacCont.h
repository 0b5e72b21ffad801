#pragma once

#include "enemies/common/FlyingEnemy.h"

namespace ember {

/// The goblin pyromaniac: flies up to burn the hero from beside or from above, and blows up when it is shot down.
class GoblinPyromaniacCont final : public FlyingEnemy {
public:
    enum Attack { kFlame = 1, kFlameDrop };

    GoblinPyromaniacCont();
    static void Describe(Description& type);
    void OnStep() override;

    /// Its corpse has met the ground: unless it is still rising, replaces it by its blast.
    void Crash();

    const Template* DeadExplosion = nullptr;
    /// Warns of the flame drop.
    const Sound* FlameDelaySound = nullptr;

private:
    void ChooseAttack() override;
    void BeginAttack() override;
    void DropAttack() override;
    void Resume(int endedAttack) override;
    void Fall() override;

    void Climb();

    /// The flame drop has climbed to its place above the hero.
    bool overHero_ = false;
};

/// The pyromaniac's crash detector, which its death clip switches on.
class GoblinPyromaniacGround final : public Component {
public:
    static void Describe(Description& type);
    void OnVolumeEnter(Object& other) override;

    Ref<GoblinPyromaniacCont> Enemy;
};

}  // namespace ember
