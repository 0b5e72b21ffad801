/*
 * Converts nodes into the typed fields of components. The type of the field picks the overload of
 * Read, and the Reader supplies the content, the template being built and the object that paths
 * start from. Pictures, sounds and templates are loaded through Content and also reported to the
 * building template. Calls are split into path, operation and argument, and bound to their target
 * at once. Text that doesn't fit throws a ContentError from its node.
 */
#include "engine/content/Reader.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Description.h"

namespace ember {
namespace {

template <class T>
T ToNumber(const Node& node, std::string_view problem, auto... base) {
    const std::string& text = node.AsText();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must take up the whole text, so "12px" fails, as do overflow, "inf" and "nan".
    // from_chars ignores the locale and accepts no leading space or plus sign.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) node.Fail(problem, text);
    return number;
}

/// What content can ask of any object, whatever it carries.
const Operation kObjectOperations[] = {
    {"Activate", nullptr, [](Linkable& object, auto&) { static_cast<Object&>(object).SetActive(true); }},
    {"Deactivate", nullptr, [](Linkable& object, auto&) { static_cast<Object&>(object).SetActive(false); }},
    {"Destroy", nullptr, [](Linkable& object, auto&) { static_cast<Object&>(object).Destroy(); }},
};

/// Binds `call` to the first operation of that name on the object, and returns the name of the class that has it.
std::string_view Bind(Call& call, Object& object, const Node& name) {
    const auto bind = [&](Linkable& target, std::span<const Operation> operations) {
        const auto found = std::ranges::find(operations, name.text, &Operation::name);
        if (found != operations.end()) call = {target, &*found};
        return found != operations.end();
    };
    // Components come first, in order, so one with an operation called "Destroy" hides the
    // object's own.
    for (const auto& component : object.components()) {
        if (bind(*component, component->type().operations)) return component->type().name;
    }
    if (!bind(object, kObjectOperations)) name.Fail(fmt::format("'{}' has no operation", object.name()), name.text);
    return "Object";
}

}  // namespace

Object& Reader::Find(const Node& path) const {
    const bool absolute = path.AsText().starts_with('/');
    Object* found = (absolute ? building.root() : object).Find(path.text);
    // Outside a scene the topmost object is the template's own root, so a path from "/" is refused
    // even if something is found there.
    if (!found || (absolute && !building.isScene())) {
        path.Fail(fmt::format("from '{}' there is no object at", object.name()), path.text);
    }
    return *found;
}

void Reader::ReadLink(const Node& path, Link& link, LinkTarget target) const {
    if (path.AsText().starts_with('/') && !building.isScene()) {
        // The scene isn't known yet, so the path is noted and the link points at the note.
        // Content::LoadScene checks such notes against each scene that can spawn the template.
        return link.PointAt(&building.AddSceneLink(path, target));
    }
    link.PointAt(target.pick(Find(path)));
    if (!link.target()) path.Fail(fmt::format("there is no {} on", TypeName(target.typeName)), path.text);
}

int ToInteger(const Node& node) { return ToNumber<int>(node, "expected an integer, not"); }

float ToReal(const Node& node) { return ToNumber<float>(node, "expected a number, not"); }

// The order of the words matters: their positions 0 and 1 become the flag.
bool ToFlag(const Node& node) { return ToChoice(node, std::array<std::string_view, 2>{"false", "true"}); }

int ToChoice(const Node& node, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, node.AsText());
    if (found != words.end()) return static_cast<int>(found - words.begin());
    // Each word brings its own comma and space, giving "expected one of a, b, not 'c'".
    std::string choices;
    for (const std::string_view word : words) choices += fmt::format("{}, ", word);
    node.Fail(fmt::format("expected one of {}not", choices), node.text);
}

std::string TypeName(const char* mangled) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and then the
    // raw name has to do.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void Read(Reader&, const Node& node, bool& value) { value = ToFlag(node); }
void Read(Reader&, const Node& node, int& value) { value = ToInteger(node); }
void Read(Reader&, const Node& node, float& value) { value = ToReal(node); }
void Read(Reader&, const Node& node, std::string& value) { value = node.AsText(); }
void Read(Reader&, const Node& node, Name& value) { value = Name(node.AsText()); }

void Read(Reader&, const Node& node, Vec2& value) {
    const bool pair = node.kind == Node::Kind::List;
    // Checked before the items are indexed below.
    if (pair && node.items.size() != 2) node.Fail("expected two numbers for", node.key);
    value = pair ? Vec2(ToReal(node.items[0]), ToReal(node.items[1])) : Vec2(ToReal(node));
}

// Goes through Vec2, so a range may be written in the same ways.
void Read(Reader& reader, const Node& node, Range& value) {
    Vec2 ends;
    Read(reader, node, ends);
    value = {ends.x, ends.y};
}

void Read(Reader&, const Node& node, Color& value) {
    constexpr std::string_view kProblem = "expected a colour, not";
    const auto bits = ToNumber<uint32_t>(node, kProblem, 16);
    if (node.text.size() != 6 && node.text.size() != 8) node.Fail(kProblem, node.text);
    // Six digits get full opacity: "ff8000" becomes ff8000ff, which is red 1, green 128/255, blue
    // 0 and alpha 1. The text held only hex digits, or ToNumber would have failed.
    const uint32_t rgba = node.text.size() == 6 ? bits << 8 | 0xff : bits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(Reader& reader, const Node& node, const Picture*& value) {
    value = &reader.content.LoadPicture(node);
    reader.building.Use(*value);
}

void Read(Reader& reader, const Node& node, const Sound*& value) {
    value = &reader.content.LoadSound(node);
    reader.building.Use(*value);
}

void Read(Reader& reader, const Node& node, const Template*& value) {
    // The template may still be under construction if templates spawn one another in a circle, so
    // only its address is taken.
    value = &reader.content.LoadTemplate(node);
    reader.building.Use(*value);
}

void Read(Reader& reader, const Node& node, Call& call) {
    const std::string_view text = node.AsText();
    // Cut at the first bracket, so that a slash in the argument isn't taken for part of the path.
    // "Door/Hinge/Open(2)" gives the head "Door/Hinge/Open" and the brackets "(2)".
    const std::string_view head = text.substr(0, text.find('('));
    const std::string_view brackets = text.substr(head.size());
    // 11 in that example, which leaves the path "Door/Hinge/" and the name "Open". Without a
    // slash, npos + 1 wraps to 0 and the path is empty.
    const size_t nameStart = head.rfind('/') + 1;

    Object& object = reader.Find(node.With(head.substr(0, nameStart)));
    const std::string_view owner = Bind(call, object, node.With(head.substr(nameStart)));
    // Keep stores the label, since the formatted string is only temporary.
    call.label = reader.content.Keep(fmt::format("{}.{}", owner, text.substr(nameStart)));
    if (!call.operation->readArgument) {
        // Even an empty "()" is refused for an operation that takes no argument.
        if (!brackets.empty()) node.Fail("unexpected argument in", text);
        return;
    }
    // Missing brackets fail here too. Past this point there are at least the two brackets, so the
    // size minus 2 can't wrap.
    if (!brackets.ends_with(')')) node.Fail("missing argument in", text);
    call.operation->readArgument(reader, node.With(brackets.substr(1, brackets.size() - 2)), call.argument);
}

void Read(Reader& reader, const Node& node, Calls& calls) {
    // A single call may stand without a list. Calls are appended to those already there, and
    // nested lists are flattened.
    if (node.kind != Node::Kind::List) return Read(reader, node, calls.emplace_back());
    for (const Node& item : node.items) Read(reader, item, calls);
}

}  // namespace ember
