#pragma once

#include "engine/animation/Playback.h"

namespace ember {

/// Chooses its clip by parameters that code sets. They keep their values before the start and while it is disabled;
/// one that the machine doesn't declare is ignored.
///
/// Of the states whose `when` holds, the one of the highest priority is wanted, and the machine enters a state when
/// it comes to be wanted. From there the state's own `to` and `next` lead on.
class AnimationMachine final : public Playback {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;

    /// Lowering a bool and raising it again starts over a clip that waits for it, unless that loops.
    void SetBool(Name name, bool value) { SetFloat(name, value); }
    void SetFloat(Name name, float value);
    /// Counts the next time that the machine chooses, and is then forgotten.
    void SetTrigger(Name name) { SetFloat(name, 1); }
    float GetFloat(Name name) const;
    bool GetBool(Name name) const { return GetFloat(name) != 0; }

private:
    struct Value {
        float value = 0;
        /// It has gone from 0 to something else since the machine last chose.
        bool raised = false;
    };
    /// How strongly a state's conditions ask for it.
    enum class Claim { None, Standing, Fresh };

    void Begin() override;
    void Choose() override;
    void Finish() override;
    float ParameterValue(int index) const override { return values_[index].value; }
    Claim ClaimOf(int state) const;
    bool Hold(const Conditions& conditions) const;
    void Follow(int state);

    std::vector<Value> values_;
    std::vector<bool> spent_;  // By state: it is entered `once` and has been.
    int wanted_ = -1;
    bool changed_ = true;
};

}  // namespace ember
