#pragma once

#include <span>
#include <typeinfo>

#include "engine/content/Node.h"
#include "engine/scene/Call.h"

namespace ember {

class Content;
class Template;
struct Picture;

/// Picks what a link points at from the object that its path names: the object itself or one of its components.
struct LinkTarget {
    Linkable* (*pick)(Object&);
    const char* typeName;
};

/// The surroundings in which the fields of one component are read.
class Reader {
public:
    Content& content;
    Template& building;
    /// The object that carries the component. Relative paths start here.
    Object& object;
    /// The component's entry, for errors that concern it as a whole.
    const Node& node;

    /// Follows a path, and fails if it leads nowhere.
    Object& Find(const Node& path) const;
    void ReadLink(const Node& path, Link& link, LinkTarget target) const;
};

int ToInteger(const Node& node);
float ToReal(const Node& node);
bool ToFlag(const Node& node);
/// The position of the node's text among `words`.
int ToChoice(const Node& node, std::span<const std::string_view> words);
/// A class's name as it is written in the code.
std::string TypeName(const char* mangled);

// One `Read` for each type that a field can have. To give a field a new type, declare one beside that type.
void Read(Reader&, const Node&, bool&);
void Read(Reader&, const Node&, int&);
void Read(Reader&, const Node&, float&);
void Read(Reader&, const Node&, std::string&);
void Read(Reader&, const Node&, Name&);
/// `[x, y]`, or one number for both; a range likewise.
void Read(Reader&, const Node&, Vec2&);
void Read(Reader&, const Node&, Range&);
/// `rrggbb` or `rrggbbaa`.
void Read(Reader&, const Node&, Color&);
void Read(Reader&, const Node&, const Picture*&);
void Read(Reader&, const Node&, const Sound*&);
/// A template's name, or an object written in place.
void Read(Reader&, const Node&, const Template*&);
void Read(Reader&, const Node&, Call&);
/// Lists within the list are spliced in, so that a template can add to the calls that it is given.
void Read(Reader&, const Node&, Calls&);

/// An enumeration needs `constexpr auto Words(TheEnum)` beside it: an array of its names, in the order of their values.
template <class T>
requires std::is_enum_v<T>
void Read(Reader&, const Node& node, T& value) { value = static_cast<T>(ToChoice(node, Words(value))); }

template <class T>
void Read(Reader& reader, const Node& node, Ref<T>& link) {
    const auto pick = [](Object& object) -> Linkable* {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    };
    reader.ReadLink(node, link, {pick, typeid(T).name()});
}

/// A list, or a single value without the brackets.
template <class T>
void Read(Reader& reader, const Node& node, std::vector<T>& values) {
    values.clear();
    if (node.kind != Node::Kind::List) return Read(reader, node, values.emplace_back());
    for (const Node& item : node.items) Read(reader, item, values.emplace_back());
}

}  // namespace ember
