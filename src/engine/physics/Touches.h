#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Remembers which objects touch, and turns the changes from step to step into calls of three hooks.
class Touches {
public:
    using Hook = void (Component::*)(Object&);

    /// `hasStay` says which types have the `stay` hook.
    Touches(Scene& scene, Hook begin, Hook stay, Hook end, bool ComponentType::*hasStay);

    /// Notes that two objects touch in this step.
    void Add(Object& one, Object& other);
    /// Reports the step: first every end, then the begins and stays, each in the objects' order of creation.
    void Report();
    /// Ends all of an object's touches. The reports wait for `ReportWaitingEnd`.
    void Withdraw(const Object& object);
    /// Makes one report, if any is waiting.
    bool ReportWaitingEnd();

private:
    struct Pair {
        enum class State { New, Begun, Over };

        uint64_t key;
        Object* first;
        Object* second;
        State state = State::New;
        /// Whether either object hears of stays. Most don't, and are then left alone for as long as they touch.
        bool heeded = false;
    };

    bool HeedsStays(const Object& object) const;
    void End(Pair& pair);
    void Tell(const Pair& pair, Hook hook, bool evenIfInactive);

    Scene& scene_;
    Hook begin_, stay_, end_;
    bool ComponentType::*hasStay_;
    std::vector<Pair> current_, found_, ended_;
    size_t reportedEnds_ = 0;
};

}  // namespace ember
