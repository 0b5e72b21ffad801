/*
 * Reads animation files into machines that players share, and samples their tracks. `Inherit`
 * first merges a file with those it comes `from`; `MachineReader` then reads the parameters, and
 * after them the states, whose conditions look parameters up by name. States refer to each other
 * by their place in the file, so a reference may point ahead. Channels and calls are gathered in
 * lists for the whole machine, and tracks and events keep indices into them.
 */
#include "engine/animation/Machine.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// Bounds both `from` and `like`, and so ends a circle of them: nine links in a row pass and the
// tenth fails.
constexpr int kDeepestInheritance = 8;

/// Lays `changes` over `base`. The named sections are merged entry by entry, and an entry set to null is dropped;
/// everything else is replaced.
void Overlay(Node& base, const Node& changes) {
    for (const Node& entry : changes.AsMap()) {
        Node* existing = base.Find(entry.key);
        const bool section = entry.key == "parameters" || entry.key == "states" || entry.key == "tracks";
        if (existing && entry.null()) {
            // `Find` gives a pointer into `items`, so its distance from the start is the index to
            // erase.
            base.items.erase(base.items.begin() + (existing - base.items.data()));
        } else if (existing && (section || base.key == "states")) {
            // Each entry under `states` is merged as well, so changing one state's `length` keeps
            // its other keys. Within a state just `tracks` is merged: a new `when` or `to`
            // replaces the old one whole.
            Overlay(*existing, entry);
        } else {
            base.Put(entry);
        }
    }
}

Node Inherit(Content& content, const Node& machine, int depth = 0) {
    const Node* from = machine.Find("from");
    if (!from) return machine;
    if (depth > kDeepestInheritance) from->Fail("a machine includes itself:", from->text);
    // The farthest ancestor is the base, and each nearer file is laid over it, so the nearest one
    // wins.
    Node whole = Inherit(content, content.LoadYaml("animation/", *from), depth + 1);
    Overlay(whole, machine);
    return whole;
}

class MachineReader {
public:
    MachineReader(Reader& reader, Node file) : reader_(reader), file_(std::move(file)) {}

    Machine Read() {
        // `from` is still present after the merge, so it has to be allowed here, as `like` is in
        // `ReadState`.
        file_.Allow({"from", "parameters", "start", "states"});
        for (const Node& entry : Entries(file_, "parameters")) {
            const bool trigger = entry.AsText() == "trigger";
            machine_.parameters.push_back({Name(entry.key), trigger ? 0 : Number(entry), trigger});
        }
        if (Entries(file_, "states").empty()) file_.Fail("missing key", "states");
        for (const Node& entry : Entries(file_, "states")) machine_.states.push_back(ReadState(Whole(entry)));
        if (const Node* start = file_.Find("start")) machine_.start = StateIndex(*start);
        // Moves the result out, so a reader serves for one call.
        return std::move(machine_);
    }

private:
    static std::span<const Node> Entries(const Node& map, std::string_view key) {
        const Node* section = map.Find(key);
        return section ? std::span(section->AsMap()) : std::span<const Node>();
    }

    // Flags share the floats of other parameters: `true` is 1 and `false` is 0, which is also how
    // conditions compare them.
    static float Number(const Node& node) { return node.text == "true" ? 1 : node.text == "false" ? 0 : ToReal(node); }

    int StateIndex(const Node& name) const {
        const std::span states = Entries(file_, "states");
        const auto found = std::ranges::find(states, name.AsText(), &Node::key);
        if (found == states.end()) name.Fail("unknown state", name.text);
        return static_cast<int>(found - states.begin());
    }

    int ParameterIndex(const Node& name) const {
        const int index = machine_.FindParameter(Name(name.AsText()));
        if (index < 0) name.Fail("unknown parameter", name.text);
        return index;
    }

    /// A state with what it takes over from the one that it is `like`.
    Node Whole(const Node& state, int depth = 0) const {
        const Node* like = state.Find("like");
        if (!like) return state;
        if (depth > kDeepestInheritance) like->Fail("a state is like itself:", like->text);
        Node whole = Whole(Entries(file_, "states")[StateIndex(*like)], depth + 1);
        // Conditions are not taken over, or both states would be asked for by the same parameters.
        // This comes before the overlay, so that the state's own `when` survives.
        std::erase_if(whole.items, [](const Node& entry) { return entry.key == "when"; });
        // The copy bears the other state's key, and `ReadState` takes the name from it.
        whole.key = state.key;
        Overlay(whole, state);
        return whole;
    }

    Conditions ReadConditions(std::span<const Node> entries) const {
        Conditions conditions;
        for (const Node& entry : entries) conditions.push_back({ParameterIndex(entry.With(entry.key)), Number(entry)});
        return conditions;
    }

    State ReadState(const Node& node) {
        node.Allow({"like", "length", "loop", "linear", "blend", "speed", "weight", "tracks", "by", "variants",
                    "events", "when", "priority", "once", "to", "next"});
        State state{.name = node.key};
        const auto optional = [&](std::string_view key, auto& value) {
            if (const Node* entry = node.Find(key)) ember::Read(reader_, *entry, value);
        };
        optional("length", state.length);
        optional("loop", state.loop);
        optional("linear", state.linear);
        optional("blend", state.blend);
        optional("priority", state.priority);
        optional("once", state.once);
        // A loop has to last at least one step, or it would come round more than once within a
        // tick. A clip that doesn't loop may have a length of zero.
        if (state.length < (state.loop ? Time::kStep : 0)) node.Fail("a longer length is needed by", node.key);
        if (const Node* speed = node.Find("speed")) state.speedParameter = ParameterIndex(*speed);
        if (const Node* weight = node.Find("weight")) state.weightParameter = ParameterIndex(*weight);
        if (const Node* by = node.Find("by")) state.variedBy = ParameterIndex(*by);
        if (const Node* next = node.Find("next")) state.next = StateIndex(*next);
        state.when = ReadConditions(Entries(node, "when"));
        for (const Node& to : Entries(node, "to")) {
            state.to.push_back({StateIndex(to.With(to.key)), ReadConditions(to.AsMap())});
        }

        const Node tracks = node.Find("tracks") ? *node.Find("tracks") : Node{};
        state.variants.push_back({0, ReadTracks(tracks, state)});
        for (const Node& variant : Entries(node, "variants")) {
            if (state.variedBy < 0) variant.Fail("variants need the key", "by");
            // A variant is laid over the plain tracks, so it lists just what differs: a track it
            // names is replaced whole, and one set to null is dropped.
            Node varied = tracks;
            Overlay(varied, variant);
            state.variants.push_back({Number(variant.With(variant.key)), ReadTracks(varied, state)});
        }
        ReadEvents(Entries(node, "events"), state);
        return state;
    }

    static float Moment(const Node& entry, float previous, const State& state) {
        const float time = ToReal(entry.With(entry.key));
        // Equal times pass. With a length of 1, the times 0, 0.5 and 1 are accepted, while 0.4
        // after 0.5, or 1.2, fails. `Track::At` relies on this order.
        if (time < previous || time > state.length) entry.Fail("out of order, or beyond the clip's length:", entry.key);
        return time;
    }

    void ReadEvents(std::span<const Node> entries, State& state) {
        float time = 0;
        for (const Node& entry : entries) {
            time = Moment(entry, time, state);
            // One moment may have a single call or a list of them, which all get the same time.
            for (const Node& call : entry.kind == Node::Kind::List ? std::span(entry.items) : std::span(&entry, 1)) {
                auto known = std::ranges::find(machine_.calls, call.AsText(), &Node::text);
                // Calls with the same text share one entry. `insert` returns a valid iterator to
                // the new one, where the old end may no longer be valid.
                if (known == machine_.calls.end()) known = machine_.calls.insert(known, call);
                state.events.push_back({time, static_cast<int>(known - machine_.calls.begin())});
            }
        }
    }

    std::vector<Track> ReadTracks(const Node& entries, const State& state) {
        std::vector<Track> tracks;
        for (const Node& entry : entries.AsMap()) {
            auto channel = std::ranges::find(machine_.channels, entry.key, &Channel::name);
            if (channel == machine_.channels.end()) channel = machine_.channels.insert(channel, ReadChannel(entry));
            // An index is kept because the list can still grow and move. The iterator itself holds
            // through the loop below, as `ReadSample` adds no channels.
            Track& track = tracks.emplace_back(Track{static_cast<int>(channel - machine_.channels.begin())});
            if (entry.kind != Node::Kind::Map) {
                // A plain value is a single key at 0, which holds for the whole clip.
                track.keys.push_back({0, ReadSample(entry, *channel)});
                continue;
            }
            if (entry.items.empty()) entry.Fail("no keys in", entry.key);
            float time = 0;
            for (const Node& key : entry.items) {
                time = Moment(key, time, state);
                track.keys.push_back({time, ReadSample(key, *channel)});
            }
        }
        return tracks;
    }

    Channel ReadChannel(const Node& entry) const {
        // In the order of `Channel::Kind`, because the index of the choice is cast to it.
        constexpr std::string_view kProperties[] = {"x",      "y",    "angle", "scale", "scaleX",
                                                    "scaleY", "tint", "alpha", "active"};
        // Looks for the dot after the last slash, so "Rig/Head.angle" gives the path "Rig/Head"
        // and the property "angle". Without a slash, `npos` plus 1 wraps to 0 and the whole key is
        // searched.
        const size_t dot = entry.key.find('.', entry.key.rfind('/') + 1);
        if (dot == entry.key.npos) entry.Fail("expected path.property, not", entry.key);
        Channel channel{.name = entry.key, .path = entry.With(entry.key.substr(0, dot))};
        const std::string property = entry.key.substr(dot + 1);
        const size_t fieldDot = property.find('.');
        if (fieldDot == property.npos) {
            channel.kind = static_cast<Channel::Kind>(ToChoice(entry.With(property), kProperties));
            channel.stepped = channel.kind == Channel::Kind::Active;
            return channel;
        }
        channel.component = &reader_.content.registry().Find(property.substr(0, fieldDot), entry);
        // `enabled` isn't looked up as a field: `field` stays null, which is taken for a flag
        // below.
        if (property.substr(fieldDot) != ".enabled") {
            channel.field = channel.component->FindField(property.substr(fieldDot + 1));
            if (!channel.field || channel.field->kind == FieldInfo::Kind::Other) entry.Fail("can't animate", property);
        }
        const FieldInfo::Kind kind = channel.field ? channel.field->kind : FieldInfo::Kind::Flag;
        channel.stepped = kind == FieldInfo::Kind::Flag || kind == FieldInfo::Kind::Picture;
        return channel;
    }

    Sample ReadSample(const Node& node, const Channel& channel) {
        const FieldInfo::Kind kind = channel.field ? channel.field->kind : FieldInfo::Kind::Other;
        // Has to come before the test of `stepped`, as picture channels are stepped too.
        if (kind == FieldInfo::Kind::Picture) {
            return {.picture = machine_.pictures.emplace_back(&reader_.content.LoadPicture(node))};
        }
        if (channel.stepped) return {glm::vec4(ToFlag(node))};
        if (kind == FieldInfo::Kind::Color || channel.kind == Channel::Kind::Tint) {
            Color color;
            ember::Read(reader_, node, color);
            return {{color.r, color.g, color.b, color.a}};
        }
        Vec2 pair;
        ember::Read(reader_, node, pair);
        // Called for its check alone: a pair is meant for vectors and scales, and other channels
        // take a single value.
        if (kind != FieldInfo::Kind::Vector && channel.kind != Channel::Kind::Scale) node.AsText();
        return {{pair, 0, 0}};
    }

    Reader& reader_;
    const Node file_;
    Machine machine_;
};

}  // namespace

std::optional<Sample> Track::At(float time, bool stepped, bool linear) const {
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    // Before its first key, a track that isn't stepped already gives that key's value. `keys` must
    // not be empty, which `ReadTracks` sees to.
    if (after == keys.begin()) return stepped ? std::nullopt : std::optional(after->value);
    const Key& before = after[-1];
    if (stepped || after == keys.end()) return before.value;
    // `after` is later than `time` and `before` is not, so the divisor is above zero even where
    // keys share a time.
    const float t = (time - before.time) / (after->time - before.time);
    // From 10 at 0 to 20 at 1, the time 0.25 gives 12.5 if linear; otherwise the eased t is
    // 0.15625, which gives 11.5625.
    return Sample{glm::mix(before.value.numbers, after->value.numbers, linear ? t : t * t * (3 - 2 * t))};
}

int Machine::FindParameter(Name name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

void Read(Reader& reader, const Node& node, std::shared_ptr<const Machine>& machine) {
    const bool named = node.kind == Node::Kind::Text;
    // For a named file this refers to the content's own slot, so filling it lets later readers of
    // that name share the machine. One written in place fills the caller's pointer directly.
    auto& slot = named ? reader.content.MachineSlot(node.text) : machine;
    if (!slot) {
        const Node& file = named ? reader.content.LoadYaml("animation/", node) : node;
        slot = std::make_shared<Machine>(MachineReader(reader, Inherit(reader.content, file)).Read());
    }
    machine = slot;
    // Outside the `if`, so that `reader.building` learns of the pictures even when the machine had
    // been read before.
    for (const Picture* picture : machine->pictures) reader.building.Use(*picture);
}

}  // namespace ember
