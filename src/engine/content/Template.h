#pragma once

#include <functional>

#include "engine/content/Reader.h"
#include "engine/scene/Component.h"

namespace ember {

/// Stands in for the target of a path from `/` until the template is spawned into a scene.
struct SceneLink final : Linkable {
    Node path;
    LinkTarget target;

    /// What it names in a scene; fails if that has no such thing.
    Linkable& In(const Template& scene) const;
};

/// An object tree that is built but inert: what scenes are loaded from and objects are spawned from.
class Template {
public:
    /// A component of the root, whose authored fields can be read; but not its links into a scene.
    template <class T>
    const T* Get() const {
        return root_->Get<T>();
    }

    Object& root() const { return *root_; }
    bool isScene() const { return isScene_; }
    const std::vector<std::unique_ptr<SceneLink>>& sceneLinks() const { return sceneLinks_; }
    const std::vector<const Picture*>& pictures() const { return pictures_; }
    const std::vector<const Sound*>& sounds() const { return sounds_; }
    /// This template and every one that it can spawn, directly or not.
    std::vector<const Template*> Reachable() const;

    // For the readers of fields, while it is being built.
    Linkable& AddSceneLink(const Node& path, LinkTarget target);
    void Use(const Template& spawnable);
    void Use(const Picture& picture);
    void Use(const Sound& sound);

private:
    friend class Content;

    /// `node` is an object with all of its `from` and parameters already expanded.
    void Build(Content& content, const Node& node, bool isScene);
    std::unique_ptr<Object> BuildObject(Content& content, const Node& node,
                                        std::vector<std::pair<Component*, const Node*>>&);
    static void ReadProperty(Reader& reader, const Node& property);
    static void ReadFields(Reader& reader, Component& component);

    std::unique_ptr<Object> root_;
    bool isScene_ = false;
    int ordinals_ = 0;
    std::vector<std::unique_ptr<SceneLink>> sceneLinks_;
    std::vector<const Template*> spawnables_;
    std::vector<const Picture*> pictures_;
    std::vector<const Sound*> sounds_;
};

}  // namespace ember
