#pragma once

#include "enemies/common/Legs.h"

namespace ember {

/// The walking cycle, for a regular enemy or a boss on foot: it chases the hero on its `legs`, and after an attack
/// backs off or runs on.
template <class Base>
class Walking : public Base {
public:
    static void Describe(Description& type) {
        Base::Describe(type);
        Base::DescribeWalking(type);
    }

    Legs legs;

protected:
    /// `gait` must outlive it. The rest is for its `Base`.
    template <class... Traits>
    explicit Walking(const Gait& gait, const Traits&... traits) : Base(traits...), legs(gait) {}

    void Engage() override { legs.Run(*this, RunType::Forward); }
    void Chase() override {
        legs.Decide(*this);
        this->ChooseAttack();
        legs.Outwait(*this);
    }
    void Move() override { legs.Move(*this); }
    void Resume(int /*endedAttack*/) override { legs.RollBackRun(*this); }
};

}  // namespace ember
