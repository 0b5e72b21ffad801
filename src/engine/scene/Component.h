#pragma once

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace ember {

class Description;
class Device;
class Input;
class Mixer;
class Reader;
class Scenes;
class Store;
class Template;
struct ComponentType;
struct Picture;
struct Sound;

/// A behaviour attached to an object. Content fills the fields that its `Describe` lists; the scene calls its hooks.
/// Overrides of the hooks must be public.
class Component : public Linkable {
public:
    /// Lists the fields that content may set and the operations that it may call.
    static void Describe(Description&) {}

    /// Once for the template, when all of its fields are read: the place to check or prepare authored data.
    virtual void OnLoad(Reader&) {}
    /// Once, when it first is enabled on an active object. Its creator has not filled in anything yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the callback that created it has returned and before any other runs.
    virtual void OnStart() {}
    /// When it is disabled, deactivated or destroyed, or its scene ends.
    virtual void OnDisable() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`.
    virtual void OnAnimate() {}
    /// A volume of one of the two objects overlaps a volume or collider of the other. The first stay follows the enter.
    virtual void OnVolumeEnter(Object& /*other*/) {}
    virtual void OnVolumeStay(Object& /*other*/) {}
    virtual void OnVolumeLeave(Object& /*other*/) {}
    /// The colliders of the two objects touch.
    virtual void OnContactBegin(Object& /*other*/) {}
    virtual void OnContactStay(Object& /*other*/) {}
    virtual void OnContactEnd(Object& /*other*/) {}

    /// A disabled component gets no hooks; clip events and direct calls still reach it.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its scene.
    bool live() const { return live_; }
    bool started() const { return started_; }
    /// Disables it now and takes it off its object at the end of the tick.
    void Remove();

    const ComponentType& type() const { return *type_; }
    Object& object() const { return *object_; }
    Vec3 position() const { return object_->position(); }
    Quat rotation() const { return object_->rotation(); }
    /// Another component of the same object, or null.
    template <class T>
    T* Get() const {
        return object_->Get<T>();
    }

    /// Copies a template into the scene, at a place in the world. It keeps the template's scale.
    Object& Spawn(const Template* source, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) const;

    Scene& scene() const { return object_->scene(); }
    /// Seconds in this frame, or in this fixed step.
    float dt() const { return time().delta; }
    Time& time() const;
    Random& random() const;
    const Input& input() const;
    Store& store() const;
    Mixer& mixer() const;
    Scenes& scenes() const;
    Device& device() const;

private:
    friend class Object;
    friend class Scene;
    friend class Template;

    void RefreshActivity();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool doomed_ = false;
};

}  // namespace ember
