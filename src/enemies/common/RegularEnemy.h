#pragma once

#include <span>
#include <vector>

#include "enemies/common/EnemyController.h"
#include "enemies/common/Loot.h"

namespace ember {

/// How a kind takes part in an ambush.
struct AmbushTraits {
    /// The spawn zones that it starts on the next link of its chain, in order.
    std::span<const Name> chain;
    /// While it emerges it refuses aggro, rather than having it already.
    bool deaf = false;
};

/// An enemy that a spawn zone makes: it patrols or emerges from an ambush, and leaves loot when it dies.
class RegularEnemy : public EnemyController {
public:
    static void Describe(Description& type);
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void AGR() override;
    /// Hides behind the ground, to emerge.
    void SPRITES_ENEMY_AMBUSH();
    /// Comes out in front of the ground, and starts the next zone of its chain.
    void SPRITES_ENEMY();
    void AMBUSH_END();

    /// Destroyed at its death.
    std::vector<Ref<Object>> Hitboxes;
    /// What goes behind the ground in an ambush.
    std::vector<Ref<Object>> Sprites;
    const Sound* DeadSound = nullptr;

    // Set by its spawn zone.
    bool Patrol = false;
    /// Where the patrol turns, from where it began.
    float PatrolRangeLeft = 0, PatrolRangeRight = 0;
    /// The patrol carries it along.
    Ref<Object> AgrTrigger;
    Ref<Object> NextAmbush;

    /// A leg of the patrol is under way.
    bool PatrolWalk = false;
    /// It is emerging, and deaf.
    bool Ambush = false;

protected:
    RegularEnemy(const Loot& loot, const AmbushTraits& ambush) : loot_(loot), ambush_(ambush) {}

    /// A fixed step of a leg of the patrol.
    virtual void Stroll() = 0;
    /// The end of its death: what becomes of the body.
    virtual void Fall() = 0;

    /// Switches the corpse's controller and stats off.
    void Retire();
    /// Throws the corpse backwards.
    void Fling(const Toss& toss);
    bool Patrolling() const { return Patrol && !Agr && !Dead; }

private:
    void Die() final;
    void KeepPatrol();
    void Sort(Name layer);

    const Loot& loot_;
    const AmbushTraits& ambush_;
    /// The patrol began at `patrolOrigin_` from this, which may be a moving platform.
    Ref<Object> patrolGround_;
    float patrolOrigin_ = 0;
    float patrolIdleTimer_ = 0;
};

}  // namespace ember
