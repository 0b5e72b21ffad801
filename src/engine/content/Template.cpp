/*
 * Turns an expanded node into an inert tree, in three passes that must keep their order: build the
 * objects and attach their components, read the components' fields, then call `OnLoad` on them.
 * Objects, components and scene links draw their ordinals from one shared counter, so the order of
 * building decides the numbers. While nodes are read, `AddSceneLink` and `Use` record on the
 * template what it refers to; `Reachable` later follows the recorded spawnables, and
 * `SceneLink::In` looks a recorded path up in a scene's tree.
 */
#include "engine/content/Template.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Expansion.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// Keeps the order of first use; a later duplicate is dropped.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class T>
T Value(Reader& reader, const Node& node) {
    T value{};
    Read(reader, node, value);
    return value;
}

}  // namespace

// `found` is null both when the path leads nowhere and when the object lacks the wanted component.
// `Fail` must not return here, as the last line dereferences `found`.
Linkable& SceneLink::In(const Template& scene) const {
    Object* object = scene.root().Find(path.text);
    Linkable* found = object ? target.pick(*object) : nullptr;
    if (!found) {
        path.Fail(fmt::format("scene {} has no {} at", scene.root().name(), TypeName(target.typeName)), path.text);
    }
    return *found;
}

// The list doubles as the queue of templates still to visit. It grows during the walk, hence the
// index rather than an iterator. Adding each template once also ends cycles: if A spawns B and B
// spawns A, the list stops at A, B.
std::vector<const Template*> Template::Reachable() const {
    std::vector<const Template*> all{this};
    for (size_t i = 0; i < all.size(); ++i) {
        for (const Template* next : all[i]->spawnables_) AddOnce(all, next);
    }
    return all;
}

// The link is owned through a pointer, so the returned reference stays valid when `sceneLinks_`
// grows.
Linkable& Template::AddSceneLink(const Node& path, LinkTarget target) {
    SceneLink& link = *sceneLinks_.emplace_back(std::make_unique<SceneLink>());
    link.ordinal_ = ordinals_++;
    link.path = path;
    link.target = target;
    return link;
}

void Template::Use(const Template& spawnable) { AddOnce(spawnables_, &spawnable); }
void Template::Use(const Picture& picture) { AddOnce(pictures_, &picture); }
void Template::Use(const Sound& sound) { AddOnce(sounds_, &sound); }

// The whole tree stands before any field is read, so that a link can point anywhere in it.
void Template::Build(Content& content, const Node& node, bool isScene) {
    isScene_ = isScene;
    // Both pointers are borrowed: the components belong to the tree, and the nodes must outlive
    // this call.
    std::vector<std::pair<Component*, const Node*>> components;
    root_ = BuildObject(content, node, components);
    for (const auto& [component, entry] : components) {
        Reader reader{content, *this, component->object(), *entry};
        ReadFields(reader, *component);
    }
    // A separate pass, so that `OnLoad` can rely on the fields of other components, wherever they
    // stand in the tree.
    for (const auto& [component, entry] : components) {
        Reader reader{content, *this, component->object(), *entry};
        component->OnLoad(reader);
    }
}

// Numbers depth first: the object, its components in written order, then its children. A root with
// two components and one child takes 0, 1 and 2, and the child 3.
std::unique_ptr<Object> Template::BuildObject(Content& content, const Node& node,
                                              std::vector<std::pair<Component*, const Node*>>& components) {
    auto object = std::make_unique<Object>();
    object->ordinal_ = ordinals_++;
    object->name_ = content.Keep(node.key);
    Reader reader{content, *this, *object, node};
    for (const Node& entry : node.AsMap()) {
        if (!IsComponent(entry)) {
            // A null property leaves the object's default. `children` waits until the loop is
            // over, so that all components here are numbered before any child.
            if (!entry.null() && entry.key != "children") ReadProperty(reader, entry);
            continue;
        }
        const ComponentType& type = content.registry().Find(entry.key, entry);
        Component& component = *object->components_.emplace_back(type.create());
        component.ordinal_ = ordinals_++;
        component.type_ = &type;
        component.object_ = object.get();
        components.emplace_back(&component, &entry);
    }
    if (const Node* children = node.Find("children")) {
        for (const Node& child : children->items) object->Adopt(BuildObject(content, child, components));
    }
    return object;
}

// Turns about y are multiplied on the left and the roll on the right, so `angle`, `flip` and `yaw`
// combine to the same rotation in whatever order they are written.
void Template::ReadProperty(Reader& reader, const Node& property) {
    Object& object = reader.object;
    const Settings& settings = reader.content.settings();
    const std::string& key = property.key;
    if (key == "at") {
        object.localPosition_ = Flat(Value<Vec2>(reader, property));
    } else if (key == "angle") {
        object.localRotation_ = object.localRotation_ * Roll(ToReal(property));
    } else if (key == "flip") {
        object.localRotation_ = Facing(!ToFlag(property)) * object.localRotation_;
    } else if (key == "yaw") {
        object.localRotation_ = Euler(0, ToReal(property), 0) * object.localRotation_;
    } else if (key == "scale") {
        object.scale_ = Value<Vec2>(reader, property);
    } else if (key == "active") {
        object.active_ = ToFlag(property);
    } else if (key == "tag") {
        object.tag_ = Name(settings.tags[ToChoice(property, settings.tags)]);
    } else if (key == "layer") {
        object.layer_ = ToChoice(property, settings.layers);
    } else if (key == "sort") {
        object.look.sortingLayer = Name(settings.sortingLayers[ToChoice(property, settings.sortingLayers)]);
    } else if (key == "tint") {
        object.look.tint = Value<Color>(reader, property);
    } else if (key == "behind") {
        object.look.behind = ToFlag(property);
    } else {
        property.Fail("unknown key or parameter", key);
    }
}

// A null entry leaves the field's default, yet its key must still name a field. For a required
// field, null counts as missing.
void Template::ReadFields(Reader& reader, Component& component) {
    const ComponentType& type = component.type();
    for (const Node& entry : reader.node.AsMap()) {
        if (entry.key == "enabled") {
            component.enabled_ = ToFlag(entry);
            continue;
        }
        const FieldInfo* field = type.FindField(entry.key);
        if (!field) entry.Fail(fmt::format("{} has no field", type.name), entry.key);
        if (!entry.null()) field->read(reader, entry, field->address(component));
    }
    for (const FieldInfo& field : type.fields) {
        if (!field.required) continue;
        const Node* entry = reader.node.Find(field.name);
        if (!entry || entry->null()) reader.node.Fail(fmt::format("{} needs its field", type.name), field.name);
    }
    // Components were all attached before any fields were read, so the one needed may be written
    // before or after this one.
    for (const auto& [present, name] : type.needs) {
        if (!present(reader.object)) reader.node.Fail(fmt::format("{} needs beside it a", type.name), TypeName(name));
    }
}

}  // namespace ember
