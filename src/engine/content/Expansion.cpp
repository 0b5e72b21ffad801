/*
 * Merges templates, parameters and overrides into one plain object. Object takes out `from` and
 * calls File, which settles the parameters, fills them in and calls Object again for the template
 * beneath. Once the base is complete, Override lays the user's own entries over it, going down
 * into children through OverrideChild. So the innermost template is laid down first and the
 * outermost use has the last word.
 */
#include "engine/content/Expansion.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/content/Content.h"

namespace ember {
namespace {

std::optional<Node> Take(Node& map, std::string_view key) {
    Node* entry = map.Find(key);
    if (!entry) return std::nullopt;
    Node taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

/// The entry of that key, which is made as an empty map if there is none.
Node& Section(Node& map, std::string_view key, const Node& where) {
    // Looked up again afterwards, because Put may move the entries.
    if (!map.Find(key)) map.Put({Node::Kind::Map, where.line, where.file, std::string(key)});
    return *map.Find(key);
}

bool IsParameter(const Node& entry) {
    constexpr std::string_view kReserved[] = {"active", "angle", "at",   "behind", "children", "flip",
                                              "layer",  "scale", "sort", "tag",    "tint",     "yaw"};
    return !IsComponent(entry) && std::ranges::find(kReserved, entry.key) == std::end(kReserved);
}

}  // namespace

// The cast matters because isupper is undefined for negative chars. An empty key reads as a zero
// character and so names no component.
bool IsComponent(const Node& entry) { return std::isupper(static_cast<unsigned char>(entry.key[0])); }

Node Expansion::File(const Node& file, Node& use, const Parameters* outer) {
    // Comparing addresses is enough, as Content returns the same document for the same path
    // throughout an expansion.
    if (std::ranges::count(open_, &file)) use.Fail("a template includes itself:", file.file);
    Parameters parameters{.outer = outer};
    if (const Node* declarations = file.Find("params")) {
        for (const Node& declared : declarations->AsMap()) {
            if (!IsParameter(declared)) declared.Fail("a parameter can't be called", declared.key);
            // A value comes from the use, else from the default, else from a parameter of that
            // name further out. A declaration without a value has no default.
            std::optional<Node> value = Take(use, declared.key);
            // Filled from the values gathered so far, so a default may refer to parameters
            // declared above it: after `width: 5`, `$(width/2)` gives 2.5.
            if (!value && !declared.null()) value = parameters.Fill(declared);
            if (!value && outer && outer->Find(declared.key)) value = *outer->Find(declared.key);
            if (!value) use.Fail("missing parameter", declared.key);
            parameters.values.Put(std::move(*value));
        }
    }
    Node object = parameters.Fill(file);
    Take(object, "params");
    // What this file doesn't declare may be meant for the template that it builds on.
    for (const Node& entry : use.items) {
        // This replaces what the file itself passes to its base: if it says `speed: 2` and the use
        // says `speed: 5`, the base gets 5.
        if (IsParameter(entry)) object.Put(entry);
    }
    // What remains in `use` are true overrides, which Object applies after this returns.
    std::erase_if(use.items, IsParameter);

    open_.push_back(&file);
    object = Object(std::move(object), &parameters);
    open_.pop_back();
    return object;
}

Node Expansion::Object(Node object, const Parameters* scope) {
    Node expanded{Node::Kind::Map, object.line, object.file};
    if (const std::optional<Node> from = Take(object, "from")) {
        expanded = File(content_.LoadYaml("templates/", *from), object, scope);
    }
    // Set after File, whose result has replaced the whole node, and before `object` is moved away.
    expanded.key = object.key;
    Override(expanded, std::move(object), scope);
    return expanded;
}

void Expansion::Override(Node& base, Node changes, const Parameters* scope) {
    changes.AsMap();
    for (Node& entry : changes.items) {
        if (entry.key == "children") {
            entry.AsMap();
            for (Node& child : entry.items) OverrideChild(base, std::move(child), scope);
        } else if (!IsComponent(entry)) {
            // Plain entries are replaced whole, while components below are merged field by field.
            base.Put(std::move(entry));
        } else if (entry.null()) {
            // Fail prints its problem as it is, so these braces reach the reader literally.
            if (!Take(base, entry.key)) entry.Fail("write {} to add, for there is nothing to remove as", entry.key);
        } else {
            entry.AsMap();
            Node& component = Section(base, entry.key, entry);
            for (Node& field : entry.items) component.Put(std::move(field));
        }
    }
}

void Expansion::OverrideChild(Node& parent, Node child, const Parameters* scope) {
    Node& children = Section(parent, "children", child);
    const size_t slash = child.key.find('/');
    // For "arm/hand" this finds "arm", and the call below goes on inside it with "hand". Without a
    // slash the whole key is looked up.
    Node* existing = children.Find(std::string_view(child.key).substr(0, slash));
    if (!existing && (slash != child.key.npos || child.null())) {
        child.Fail("there is no inherited object at", child.key);
    }

    if (slash != child.key.npos) {
        child.key.erase(0, slash + 1);
        OverrideChild(*existing, std::move(child), scope);
    } else if (child.null()) {
        Take(children, child.key);
    } else if (existing && !child.Find("from")) {
        // Only a child without `from` is merged. One with `from` is built afresh and replaces the
        // inherited child entirely, in the same position.
        Override(*existing, std::move(child), scope);
    } else {
        children.Put(Object(std::move(child), scope));
    }
}

}  // namespace ember
