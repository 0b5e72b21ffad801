#pragma once

#include <optional>

#include "enemies/common/FlyingEnemy.h"

namespace ember {

/// The ghost: blinks beside and above the hero to dash and dive, or bursts into a ring of missiles.
class GhostCont final : public FlyingEnemy {
public:
    enum Attack { kTeleportStrike = 1, kMissileRing };
    /// The frames that the strike's clip marks with `ATTACK_ACTION`.
    enum Event { kShimmer, kBlinkBeside, kBlinkAbove, kBlinkBack, kRush, kHalt };

    GhostCont();
    static void Describe(Description& type);
    void OnStep() override;

    void ATTACK_ACTION(int Number) override;

    /// Of the dash and the dive.
    float Attack_2_MoveSpeed = 50;
    const Template* TeleportEffect = nullptr;
    const Template* GhostMissile = nullptr;
    std::array<Ref<Object>, 8> GhostMissileSpawn;

private:
    void ChooseAttack() override { ATTACK(Pick({kTeleportStrike, kMissileRing})); }
    void DropAttack() override;
    void StrikeEvent(int event);
    void Blink(Vec3 place);

    std::optional<Vec3> strikeStart_;
    /// The strike dashes, or dives if `diving_`.
    bool rushing_ = false;
    bool diving_ = false;
};

}  // namespace ember
