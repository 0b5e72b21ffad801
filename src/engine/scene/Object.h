#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Name.h"
#include "engine/scene/Ref.h"

namespace ember {

class Component;
class Scene;

/// Where an object is in the world.
struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;
    /// The object's axes, with every rotation and scale above it applied.
    glm::mat3 axes{1};

    /// A point of the object, projected onto the plane of the screen.
    Vec2 operator()(Vec2 local) const { return Vec2(position) + Vec2(axes[0]) * local.x + Vec2(axes[1]) * local.y; }
};

/// How an object, and everything below it, is drawn.
struct Look {
    /// Empty to use the parent's.
    Name sortingLayer;
    /// Multiplied with the parent's.
    Color tint;
    /// Drawn before its parent rather than after.
    bool behind = false;
};

/// A node of a scene or a template: a transform that carries components and owns its children.
class Object final : public Linkable {
public:
    Object();
    ~Object() override;

    std::string_view name() const { return name_; }
    bool Is(Name tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Rises in order of creation within a scene.
    uint32_t serial() const { return serial_; }
    Scene& scene() const { return *scene_; }

    /// The object's own flag.
    bool active() const { return active_; }
    /// Whether it and everything above it are active.
    bool activeInScene() const { return activeInScene_; }
    void SetActive(bool active);
    /// Removes it and its children at the end of the tick. Asking twice is harmless.
    void Destroy();
    /// Whether it has been asked to go.
    bool doomed() const { return doomed_; }

    /// The component of a type or a base type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The parent of a top-level object is the scene's root.
    Object* parent() const { return parent_; }
    Object* firstChild() const { return firstChild_.get(); }
    Object* nextSibling() const { return nextSibling_.get(); }
    /// Moves it under `parent`, or to the top level, keeping its place in the world.
    void SetParent(Object* parent);
    /// Follows a path such as "Rig/Head", "../Gate" or ".". For loading and tools: in play, keep a `Ref`.
    Object* Find(std::string_view path);
    /// Calls `visit` on this object and all below it, parents first.
    void ForEach(auto&& visit) {
        visit(*this);
        for (Object* child = firstChild(); child; child = child->nextSibling()) child->ForEach(visit);
    }

    const Pose& pose() const { return poseStale_ ? RefreshPose() : pose_; }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Move(Vec3 shift) { SetPosition(position() + shift); }
    /// Points the forward axis at a place.
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - position(), rotation())); }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec2 scale() const { return scale_; }
    void SetLocalPosition(Vec3 position) { SetLocal(localPosition_, position); }
    void SetLocalRotation(Quat rotation) { SetLocal(localRotation_, rotation); }
    void SetScale(Vec2 scale) { SetLocal(scale_, scale); }

private:
    friend class Scene;
    friend class Template;

    template <class T>
    void SetLocal(T& part, T value) {
        if (part == value) return;
        part = value;
        MarkPoseStale();
    }
    void MarkPoseStale() const;
    const Pose& RefreshPose() const;
    void RefreshActivity();
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    // What a tick touches comes first and together, the pose last of it; the rest is mostly for loading and tools.
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    mutable bool poseStale_ = true;  // If set, it is set on everything below too.
    mutable bool dependent_ = false;
    Quat localRotation_ = kNoRotation;
    Vec3 localPosition_{};
    Vec2 scale_{1};
    mutable Pose pose_;

    // The children whose poses have been worked out from this one form a list, so that a move disturbs no others.
    mutable const Object* firstDependent_ = nullptr;
    mutable const Object* nextDependent_ = nullptr;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::unique_ptr<Object> firstChild_;
    std::unique_ptr<Object> nextSibling_;
    Object* lastChild_ = nullptr;
    Object* previousSibling_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;

    std::string_view name_;
    Name tag_;
    int layer_ = 0;
    uint32_t serial_ = 0;

public:
    Look look;  // Read for drawing, and so kept out of the lines that a tick touches.
};

}  // namespace ember
