/*
 * Wraps a single clip as a machine with one state, so that `Playback` can run it; that is why
 * state 0 is the one entered throughout.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Content.h"
#include "engine/scene/Description.h"

namespace ember {

void Read(Reader& reader, const Node& node, ClipPlayer::Clip& clip) {
    Node state = node.kind == Node::Kind::Text ? reader.content.LoadYaml("animation/", node) : node;
    state.key = state.Find("name") ? state.Find("name")->AsText() : "Clip";
    // `name` has become the state's key, and it isn't among the keys that a state allows.
    std::erase_if(state.items, [](const Node& entry) { return entry.key == "name"; });
    const Node states{Node::Kind::Map, node.line, node.file, "states", {}, {std::move(state)}};
    Read(reader, Node{Node::Kind::Map, node.line, node.file, {}, {}, {states}}, clip.machine);
}

void ClipPlayer::Describe(Description& type) {
    Playback::Describe(type);
    type.Required("clip", &ClipPlayer::clip_);
    type.Field("autoplay", &ClipPlayer::autoplay);
    type.Operation("Play", &ClipPlayer::Play);
}

void ClipPlayer::OnLoad(Reader& reader) {
    // Moved before the base call, so that the machine is in place when `Playback` loads.
    machine_ = std::move(clip_.machine);
    Playback::OnLoad(reader);
}

void ClipPlayer::Play(Name name) {
    if (name == Name(machine_->states.front().name)) Enter(0);
}

void ClipPlayer::Begin() {
    if (autoplay) Enter(0);
}

}  // namespace ember
