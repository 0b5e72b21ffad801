#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace ember {

class Game;
class Physics;
class Widgets;
struct SceneLink;

/// The objects in play, and the order in which things happen to them.
class Scene {
public:
    /// Builds the objects of `source`. Nothing runs until `Begin`.
    Scene(Game& game, const Template& source);
    ~Scene();

    /// Runs every `OnCreate`, then every `OnStart`.
    void Begin();
    /// One tick: UI events, the fixed steps that are due, frames, animation, destruction.
    void Advance(float dt);

    Object& Spawn(const Template& source, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);

    /// Runs what had to wait for a callback to return: the starts of what it created, the leaves of what it switched
    /// off. Whoever calls into components from outside a callback calls this afterwards.
    void Settle();
    /// The first half of `Settle`.
    void StartNewcomers();

    /// Every component of a type, active or not, in tree order. For tools and tests: it walks the whole scene.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        root_->ForEach([&](Object& object) {
            if (T* component = object.Get<T>()) all.push_back(component);
        });
        return all;
    }

    Game& game() const { return game_; }
    const Template& source() const { return source_; }
    Object& root() const { return *root_; }
    Physics& physics() const { return *physics_; }
    Widgets& widgets() const { return *widgets_; }
    int objectCount() const { return objectCount_; }
    /// Including those that are gone.
    uint32_t objectsMade() const { return nextSerial_; }

private:
    friend class Component;
    friend class Object;

    std::unique_ptr<Object> Copy(const Template& source);
    std::unique_ptr<Object> CopyTree(const Object& original);
    Linkable* Resolve(const SceneLink& link);
    void Enlist(Component& component);
    void Run(const std::vector<Component*>& components, void (Component::*hook)());
    void RemoveDoomed();

    Game& game_;
    const Template& source_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Widgets> widgets_;
    std::unique_ptr<Object> root_;
    int objectCount_ = 0;
    uint32_t nextSerial_ = 0;
    float unsteppedTime_ = 0;

    std::vector<Component*> stepping_, framing_, animating_;
    std::vector<Ref<Component>> unstarted_, doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;

    std::vector<Linkable*> copies_;  // By ordinal, while a template is being copied.
    std::vector<Link> authored_;     // By ordinal: what the scene began with, wherever it has moved since.
    std::unordered_map<const SceneLink*, Link> resolved_;
};

}  // namespace ember
