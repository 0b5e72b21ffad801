#pragma once

#include <memory>
#include <optional>

#include "engine/content/Node.h"
#include "engine/core/Math.h"
#include "engine/core/Name.h"

namespace ember {

class Reader;
struct ComponentType;
struct FieldInfo;
struct Picture;

/// What a track gives its channel at one moment: up to four numbers, or a picture.
struct Sample {
    glm::vec4 numbers{};
    const Picture* picture = nullptr;
};

/// One thing that clips animate.
struct Channel {
    /// Parts of the transform are animated relative to how they were authored, so that one clip fits many puppets.
    enum class Kind { X, Y, Angle, Scale, ScaleX, ScaleY, Tint, Alpha, Active, Field };

    /// As written: "Rig/Head.angle".
    std::string name;
    Node path;
    Kind kind = Kind::Field;
    const ComponentType* component = nullptr;
    const FieldInfo* field = nullptr;
    /// Jumps from key to key, and is never blended.
    bool stepped = false;
};

struct Track {
    struct Key {
        float time;
        Sample value;
    };

    /// Nothing before the first key of a stepped track.
    std::optional<Sample> At(float time, bool stepped, bool linear) const;

    int channel = 0;
    std::vector<Key> keys;
};

struct Parameter {
    Name name;
    float value = 0;
    bool trigger = false;
};

/// Parameters and the values that they must have.
struct Condition {
    int parameter;
    float value;
};
using Conditions = std::vector<Condition>;

/// A clip, and the ways into and out of it.
struct State {
    struct Event {
        float time;
        int call;
    };
    struct Transition {
        int state;
        Conditions conditions;
    };
    /// The tracks to play while the parameter `variedBy` has reached a value, but not that of a later variant.
    struct Variant {
        float value;
        std::vector<Track> tracks;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    bool linear = false;
    float blend = 0.08f;
    /// The first is the plain one.
    std::vector<Variant> variants;
    int variedBy = -1;
    int speedParameter = -1;
    /// The real that multiplies its `x`, `y` and `angle` tracks.
    int weightParameter = -1;
    std::vector<Event> events;

    Conditions when;
    int priority = 0;
    bool once = false;
    std::vector<Transition> to;
    int next = -1;
};

/// What an animation file says, shared by all who play it.
struct Machine {
    int FindParameter(Name name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    int start = 0;
    std::vector<Channel> channels;
    /// The events' calls as written; each player binds them to its own objects.
    std::vector<Node> calls;
    std::vector<const Picture*> pictures;
};

/// The name of a file in `animation/`, or a machine written in place.
void Read(Reader& reader, const Node& node, std::shared_ptr<const Machine>& machine);

}  // namespace ember
