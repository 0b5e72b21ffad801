#pragma once

#include "engine/animation/Machine.h"
#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace ember {

/// Plays the clips of a machine on its object and those below: poses them, and fires the events. Enabling it starts it
/// over; disabling it leaves everything as it stands.
class Playback : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnEnable() override;
    void OnAnimate() override;

    /// The name of the clip that is playing, or nothing.
    std::string_view state() const { return state_ ? std::string_view(state_->name) : std::string_view(); }

    float speed = 1;
    /// Seconds of the first clip to skip, with its events: sets neighbours out of step.
    float offset = 0;
    /// Runs on while the game is paused: for menus.
    bool unscaled = false;

protected:
    /// The first thing after each enabling.
    virtual void Begin() = 0;
    /// Before each frame and after each event.
    virtual void Choose() {}
    /// When a clip that doesn't loop has come to its end.
    virtual void Finish();
    virtual float ParameterValue(int index) const { return machine_->parameters[index].value; }

    void Enter(int state);

    std::shared_ptr<const Machine> machine_;
    const State* state_ = nullptr;

private:
    // A frame of a clip that plays on reads and writes only the first line: the target, what samples are relative to,
    // the last sample. The rest is for the changes from clip to clip.
    struct alignas(64) Binding {
        Ref<Linkable> target;
        /// The part of the transform that samples are relative to.
        glm::vec4 authored{};
        glm::vec4 current{};
        void* field = nullptr;
        /// The sample that leaves the target as it was before any clip touched it.
        Sample rest;
        glm::vec4 blendFrom{};
        /// The clip has a track for it; an earlier clip had, and it is on its way back to rest.
        bool tracked = false, returning = false;

        friend void VisitLinks(Binding& binding, const auto& visit) { visit(binding.target); }
    };

    void Capture(const Channel& channel, Binding& binding);
    static void Write(const Channel& channel, Binding& binding, const Sample& sample);
    void Vary();
    void Run(float seconds);
    void Show();

    std::vector<Binding> bindings_;  // One for each of the machine's channels.
    Calls calls_;
    const State::Variant* variant_ = nullptr;
    float time_ = 0;
    float blendLeft_ = 0;
    size_t nextEvent_ = 0;
    int entries_ = 0;
    bool finished_ = false;
    bool captured_ = false;
    bool begun_ = false;
    bool returning_ = false;  // Some binding may be.
    bool posed_ = false;      // There is a pose to blend from.
};

}  // namespace ember
