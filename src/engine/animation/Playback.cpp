/*
 * Poses objects from the keyed tracks of a machine's clips and fires the clips' events. Loading
 * gives each channel a binding with the same index. In a frame, the derived class picks a clip
 * through Enter, Run moves the clock and fires events, Vary takes up the tracks that apply, and
 * Show blends and writes their samples. Run may enter another clip, which clears variant_, so Vary
 * has to come between it and Show.
 */
#include "engine/animation/Playback.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

namespace ember {
namespace {

using Kind = Channel::Kind;

Sample ToSample(Color color) { return {{color.r, color.g, color.b, color.a}}; }
Color ToColor(glm::vec4 numbers) { return {numbers.x, numbers.y, numbers.z, numbers.w}; }

// A number or flag is spread over all four components; WriteField takes it back from x alone.
Sample ReadField(FieldInfo::Kind kind, const void* field) {
    switch (kind) {
        case FieldInfo::Kind::Real: return {glm::vec4(*static_cast<const float*>(field))};
        case FieldInfo::Kind::Vector: return {{*static_cast<const Vec2*>(field), 0, 0}};
        case FieldInfo::Kind::Color: return ToSample(*static_cast<const Color*>(field));
        case FieldInfo::Kind::Flag: return {glm::vec4(*static_cast<const bool*>(field))};
        default: return {.picture = *static_cast<const Picture* const*>(field)};
    }
}

void WriteField(FieldInfo::Kind kind, void* field, const Sample& sample) {
    switch (kind) {
        case FieldInfo::Kind::Real: *static_cast<float*>(field) = sample.numbers.x; break;
        case FieldInfo::Kind::Vector: *static_cast<Vec2*>(field) = sample.numbers; break;
        case FieldInfo::Kind::Color: *static_cast<Color*>(field) = ToColor(sample.numbers); break;
        case FieldInfo::Kind::Flag: *static_cast<bool*>(field) = sample.numbers.x != 0; break;
        default: *static_cast<const Picture**>(field) = sample.picture;
    }
}

// Positions and angles are offsets from the authored transform and scales are factors of it; the
// other kinds replace what is there. With an authored x of 3, a sample of 2 gives 5. Axes that a
// channel doesn't own are read afresh, so X and Y channels don't undo each other.
void WriteProperty(Kind kind, Object& object, glm::vec4 authored, glm::vec4 value) {
    const Vec3 at = object.localPosition();
    switch (kind) {
        case Kind::X: return object.SetLocalPosition({authored.x + value.x, at.y, at.z});
        case Kind::Y: return object.SetLocalPosition({at.x, authored.y + value.x, at.z});
        case Kind::Angle: return object.SetLocalRotation(Quat(authored.w, Vec3(authored)) * Roll(value.x));
        case Kind::Scale: return object.SetScale(authored * value);
        case Kind::ScaleX: return object.SetScale({authored.x * value.x, object.scale().y});
        case Kind::ScaleY: return object.SetScale({object.scale().x, authored.y * value.x});
        case Kind::Tint: object.look.tint = ToColor(value); return;
        case Kind::Alpha: object.look.tint.a = value.x; return;
        default: return object.SetActive(value.x != 0);
    }
}

}  // namespace

void Playback::Describe(Description& type) {
    type.Fields("speed", &Playback::speed, "offset", &Playback::offset, "unscaled", &Playback::unscaled);
    type.Links(&Playback::bindings_);
    type.Links(&Playback::calls_);
}

// Tracks and events refer to bindings_ and calls_ by index, so both must keep the machine's order.
void Playback::OnLoad(Reader& reader) {
    for (const Channel& channel : machine_->channels) {
        Object& object = reader.Find(channel.path);
        Ref<Linkable>& target = bindings_.emplace_back().target;
        if (!channel.component) target = object;
        for (const auto& component : object.components()) {
            if (&component->type() == channel.component) target = *component;
        }
        if (!target) channel.path.Fail(fmt::format("'{}' has no component for", object.name()), channel.name);
    }
    for (const Node& call : machine_->calls) Read(reader, call, calls_.emplace_back());
}

// captured_ stays set: rest remains what the first animated frame found, not the pose that a
// disabling left behind.
void Playback::OnEnable() { begun_ = posed_ = false; }

void Playback::OnAnimate() {
    // Not sooner, because a creator may still move or scale the object.
    if (!std::exchange(captured_, true)) {
        for (size_t i = 0; i < bindings_.size(); ++i) Capture(machine_->channels[i], bindings_[i]);
    }
    const bool beginning = !std::exchange(begun_, true);
    if (beginning) Begin();
    Choose();
    if (!state_) return;
    if (beginning) {
        // An offset of 2.5 s into a loop of 1 s starts at 0.5 s. Earlier events count as fired,
        // while one at exactly 0.5 s still fires in Run. This needs events sorted by time.
        time_ = state_->loop ? std::fmod(offset, state_->length) : offset;
        nextEvent_ = std::ranges::count_if(state_->events, [this](const auto& event) { return event.time < time_; });
    }

    const float seconds = unscaled ? time().unscaledDelta : dt();
    if (seconds == 0 && !beginning) return;
    // Counted down before Vary, so that a blend begun in this frame starts from the whole of the
    // old pose.
    blendLeft_ = std::max(0.f, blendLeft_ - seconds);
    Run(seconds * speed * (state_->speedParameter < 0 ? 1 : ParameterValue(state_->speedParameter)));
    Vary();
    Show();
}

// Offsets and factors get their base in authored, the other kinds their original value in rest. A
// scale rests at 1, the factor that changes nothing.
void Playback::Capture(const Channel& channel, Binding& binding) {
    if (!binding.target) return;
    if (channel.kind == Kind::Field) {
        auto& component = static_cast<Component&>(*binding.target);
        binding.field = channel.field ? channel.field->address(component) : nullptr;
        binding.rest =
            channel.field ? ReadField(channel.field->kind, binding.field) : Sample{glm::vec4(component.enabled())};
    } else {
        const auto& object = static_cast<Object&>(*binding.target);
        const Quat turn = object.localRotation();
        switch (channel.kind) {
            case Kind::X:
            case Kind::Y: binding.authored = {object.localPosition(), 0}; break;
            case Kind::Angle: binding.authored = {turn.x, turn.y, turn.z, turn.w}; break;
            case Kind::Tint: binding.rest = ToSample(object.look.tint); break;
            case Kind::Alpha: binding.rest = {glm::vec4(object.look.tint.a)}; break;
            case Kind::Active: binding.rest = {glm::vec4(object.active())}; break;
            default: binding.authored = {object.scale(), 0, 0}, binding.rest = {glm::vec4(1)};
        }
    }
    binding.current = binding.rest.numbers;
}

// current is kept after weighting and blending, since the next blend starts from it.
void Playback::Write(const Channel& channel, Binding& binding, const Sample& sample) {
    binding.current = sample.numbers;
    if (!binding.target) return;
    if (channel.kind != Kind::Field) {
        WriteProperty(channel.kind, static_cast<Object&>(*binding.target), binding.authored, sample.numbers);
    } else if (channel.field) {
        WriteField(channel.field->kind, binding.field, sample);
    } else {
        static_cast<Component&>(*binding.target).SetEnabled(sample.numbers.x != 0);
    }
}

// Entering the clip that already plays restarts it: a null variant_ makes Vary take up its tracks
// again, and entries_ shows Run a change that state_ wouldn't.
void Playback::Enter(int state) {
    state_ = &machine_->states[state];
    variant_ = nullptr;
    time_ = 0;
    nextEvent_ = 0;
    finished_ = false;
    ++entries_;
}

void Playback::Finish() {
    if (state_->next >= 0) Enter(state_->next);
}

// Fires events up to and including time_, lap by lap: with a length of 1 s, a clock at 2.3 s
// passes two whole laps, then 0.3 s of a third. Negative seconds count as 0. A looping clip needs
// a length above 0 for the laps to end.
void Playback::Run(float seconds) {
    time_ += std::max(0.f, seconds);
    const int entry = entries_;
    for (;;) {
        while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time_) {
            calls_[state_->events[nextEvent_++].call](scene());
            scene().Settle();
            Choose();
            if (entries_ != entry || !live()) return;  // The rest of a clip that an event cut short doesn't happen.
        }
        if (time_ < state_->length || !state_->loop) break;
        time_ -= state_->length;
        nextEvent_ = 0;
    }
    if (time_ < state_->length) return;
    time_ = state_->length;
    // The flag is set before Finish, because Enter clears it for the next clip.
    if (!std::exchange(finished_, true)) Finish();
}

// Takes up the tracks of a new clip, or of another variant of the same one.
void Playback::Vary() {
    // The first variant is the fallback whatever its value; after it, the last whose value isn't
    // above the parameter wins. Values 0, 1 and 2 with a parameter of 1.5 give the second.
    const State::Variant* wanted = &state_->variants.front();
    for (const State::Variant& variant : std::span(state_->variants).subspan(1)) {
        if (variant.value <= ParameterValue(state_->variedBy)) wanted = &variant;
    }
    if (wanted == variant_) return;
    blendLeft_ = std::exchange(posed_, true) ? state_->blend : 0;
    variant_ = wanted;
    for (Binding& binding : bindings_) {
        // Channels of the old tracks are marked as returning; the next loop clears the mark where
        // a new track takes over.
        binding.returning |= std::exchange(binding.tracked, false);
        binding.blendFrom = binding.current;
    }
    for (const Track& track : variant_->tracks) {
        bindings_[track.channel].tracked = true;
        bindings_[track.channel].returning = false;
    }
    returning_ = true;
}

void Playback::Show() {
    // The old pose's share: with 0.05 s left of a 0.2 s blend, a quarter.
    const float blend = blendLeft_ > 0 ? blendLeft_ / state_->blend : 0;
    const float weight = state_->weightParameter < 0 ? 1 : ParameterValue(state_->weightParameter);
    const auto show = [&](size_t i, Sample sample) {
        const Channel& channel = machine_->channels[i];
        // The order of Kind matters here: kinds after Angle ignore the weight.
        if (channel.kind <= Kind::Angle) sample.numbers *= weight;
        if (blend > 0 && !channel.stepped) sample.numbers = glm::mix(sample.numbers, bindings_[i].blendFrom, blend);
        Write(channel, bindings_[i], sample);
    };
    // What returns to rest goes first, so that it can't undo another channel of the same thing, such as a scale.
    for (size_t i = 0; returning_ && i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        if (!binding.returning) continue;
        show(i, binding.rest);
        // Once the blend is over, or at once if stepped, rest has been written in full.
        binding.returning = blend > 0 && !machine_->channels[i].stepped;
    }
    returning_ &= blend > 0;
    for (const Track& track : variant_->tracks) Prefetch(bindings_[track.channel].target.target());  // Limbs lie apart.
    for (const Track& track : variant_->tracks) {
        const auto keyed = track.At(time_, machine_->channels[track.channel].stepped, state_->linear);
        show(track.channel, keyed ? *keyed : bindings_[track.channel].rest);
    }
}

}  // namespace ember
