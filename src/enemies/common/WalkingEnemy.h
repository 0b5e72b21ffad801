#pragma once

#include "enemies/common/RegularEnemy.h"
#include "enemies/common/Walking.h"

namespace ember {

/// How a walker patrols.
struct PatrolTraits {
    /// A factor of its `speed`.
    float speed = 1;
    RunType runType = RunType::Forward;
    bool slowedByFrost = false;
};

/// What becomes of a walker's body.
enum class Death {
    Flung,     ///< It turns to the hero, is thrown backwards and lies where it lands.
    Crumbles,  ///< It turns to the hero and stays exactly where it is.
    Topples,   ///< It goes down as it stands, sliding or falling as it was.
};

/// The numbers that set one walking kind apart from the others.
struct WalkerTraits {
    Gait gait;
    PatrolTraits patrol;
    AmbushTraits ambush;
    Death death = Death::Flung;
    Toss fling{{80, 100}, {35, 45}};
    Loot loot;
};

/// A regular enemy on foot.
class WalkingEnemy : public Walking<RegularEnemy> {
public:
    void OnLoad(Reader& reader) override;
    void OnStart() override;
    void OnFrame() override;

    /// Takes a jump zone's offer if it faces that way, and is patrolling or has the hero above or below it.
    void JUMP(float jumpForce, bool jumpOnRotateRight);
    /// Notes the ground under it, or none, and rides it if it moves.
    void StandOn(Object* ground);

    /// The one-way platform under it, if any.
    Ref<Object> CurrentPlatform;

protected:
    /// `traits` must outlive it.
    explicit WalkingEnemy(const WalkerTraits& traits)
        : Walking(traits.gait, traits.loot, traits.ambush), traits_(traits) {}

    /// Also ends the patrol.
    void Engage() override;
    void DropAttack() override;
    void Stroll() override;
    void Fall() override;

    /// The hero is in melee range, and the wait is over or it is charging.
    bool ReadyInMelee() const;
    /// The hero is in the attack band, it has waited for this many times its wait, and it isn't charging.
    bool ReadyInBand(float waits) const;
    /// A shooter's first gate: the wait is over, and the hero is in range and about level with it.
    bool ReadyToShoot() const;
    /// Its second: it has waited a little longer, and the hero is in range but somewhat below it.
    bool ReadyToShootDown() const;

    void Charge() { legs.Run(*this, RunType::Charge); }
    /// Lets something that it has spawned travel with the platform that it stands on.
    void Ride(Object& spawned) const;

private:
    const WalkerTraits& traits_;
};

}  // namespace ember
