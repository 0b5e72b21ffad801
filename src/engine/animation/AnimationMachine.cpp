/*
 * Turns changes of parameters into changes of state. Setters just store a value and mark
 * `changed_`; `Choose` later ranks the states by `ClaimOf` and enters the best one, or else tries
 * the current state's `to`. `Finish` leads on to `next`. `wanted_` is the state that the
 * conditions ask for, which need not be the one that plays, since `to` and `next` may have led
 * elsewhere.
 */
#include "engine/animation/AnimationMachine.h"

#include <algorithm>

#include "engine/scene/Description.h"

namespace ember {

void AnimationMachine::Describe(Description& type) {
    Playback::Describe(type);
    type.Required("machine", &AnimationMachine::machine_);
    type.Operation("SetTrigger", &AnimationMachine::SetTrigger);
}

void AnimationMachine::OnLoad(Reader& reader) {
    Playback::OnLoad(reader);
    for (const Parameter& parameter : machine_->parameters) values_.push_back({parameter.value});
    spent_.resize(machine_->states.size());
}

void AnimationMachine::SetFloat(Name name, float value) {
    const int index = machine_->FindParameter(name);
    // An equal value changes nothing, so a trigger set twice before a choice counts once.
    if (index < 0 || values_[index].value == value) return;
    values_[index] = {value, values_[index].value == 0};
    changed_ = true;
}

float AnimationMachine::GetFloat(Name name) const {
    const int index = machine_->FindParameter(name);
    return index < 0 ? 0 : values_[index].value;
}

void AnimationMachine::Begin() {
    wanted_ = -1;
    Follow(machine_->start);
}

bool AnimationMachine::Hold(const Conditions& conditions) const {
    return std::ranges::all_of(conditions, [this](Condition c) { return values_[c.parameter].value == c.value; });
}

AnimationMachine::Claim AnimationMachine::ClaimOf(int index) const {
    const State& state = machine_->states[index];
    if (state.when.empty() || (spent_[index] && index != wanted_)) return Claim::None;
    Claim claim = Claim::Standing;
    for (const auto [parameter, expected] : state.when) {
        const auto [value, raised] = values_[parameter];
        const bool trigger = machine_->parameters[parameter].trigger;
        // A state that is wanted already doesn't need its trigger any more.
        if (value != expected && !(trigger && index == wanted_)) return Claim::None;
        // Fresh restarts a state that is wanted already; Standing is enough to enter one that
        // isn't.
        if (raised && (trigger || (!state.loop && index == wanted_))) claim = Claim::Fresh;
    }
    return claim;
}

void AnimationMachine::Choose() {
    if (!std::exchange(changed_, false)) return;
    int best = -1;
    std::pair<int, Claim> bestRank;
    for (int i = 0; i < std::ssize(machine_->states); ++i) {
        const std::pair rank{machine_->states[i].priority, ClaimOf(i)};
        // Priority counts first, then the claim, and a full tie stays with the earlier state.
        // Fresh at priority 1 beats Standing at 1, but loses to Standing at 2.
        if (rank.second == Claim::None || (best >= 0 && rank <= bestRank)) continue;
        best = i;
        bestRank = rank;
    }
    const bool enter = best >= 0 && (best != wanted_ || bestRank.second == Claim::Fresh);
    wanted_ = best;
    if (enter) {
        spent_[best] = machine_->states[best].once;
        Follow(best);
    } else {
        // The first way whose conditions hold is taken; one without conditions holds at once.
        const auto way = std::ranges::find_if(state_->to, [this](const auto& to) { return Hold(to.conditions); });
        if (way != state_->to.end()) Follow(way->state);
    }
    // Comes last, so that triggers still count in the `to` conditions above. It clears each
    // `raised` as well.
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = {machine_->parameters[i].trigger ? 0 : values_[i].value};
}

void AnimationMachine::Finish() {
    if (state_->once) {
        // `ClaimOf` spares a spent state while it is wanted, so this is what lets another take its
        // place.
        wanted_ = -1;
        changed_ = true;
    }
    if (state_->next >= 0) Follow(state_->next);
}

// A state without a `when` is a sequel: the one that led to it still counts as the wanted one.
void AnimationMachine::Follow(int state) {
    Enter(state);
    // A state reached by `to`, `next` or the start becomes wanted if its conditions hold, so that
    // `Choose` doesn't enter it a second time.
    if (!state_->when.empty() && wanted_ != state) wanted_ = Hold(state_->when) ? state : -1;
    changed_ = true;
}

}  // namespace ember
