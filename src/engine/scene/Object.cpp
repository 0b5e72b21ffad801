/*
 * Keeps the tree of objects, their activity and their cached poses. An object owns its first child
 * and its next sibling; the links to parent, last child and previous sibling only point back.
 * Activity is pushed down at once, whereas poses are worked out on demand. An object that has used
 * its parent's pose joins the parent's list of dependents, so a change visits only poses that rest
 * on it.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace ember {

Object::Object() = default;

Object::~Object() {
    // Empties the list of dependents, so that no `Detach` below has to search it.
    MarkPoseStale();
    while (lastChild_) lastChild_->Detach();  // One by one, or the chain of siblings would unwind recursively.
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    const bool active = active_ && (!parent_ || parent_->activeInScene_);
    if (active == activeInScene_) return;
    // Set before the children refresh, since they read it.
    activeInScene_ = active;
    for (const auto& component : components_) component->RefreshActivity();
    for (Object* child = firstChild(); child; child = child->nextSibling()) child->RefreshActivity();
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) scene_->doomedObjects_.emplace_back(this);
}

void Object::SetParent(Object* parent) {
    if (!parent) parent = &scene_->root();
    if (parent == parent_) return;
    // Taken before the move, while the old parent still counts.
    const Pose before = pose();
    parent->Adopt(Detach());
    SetPosition(before.position);
    SetRotation(before.rotation);
    for (const int axis : {0, 1}) {
        // If an axis was 2 long and is 4 under the new parent, its scale is halved. An axis of
        // length 0 is left alone to avoid dividing by zero.
        const float length = glm::length(pose().axes[axis]);
        if (length > 0) scale_[axis] *= glm::length(before.axes[axis]) / length;
    }
    // `pose()` above cached a pose with the old scale.
    MarkPoseStale();
    RefreshActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->previousSibling_ = lastChild_;
    child->MarkPoseStale();
    auto& slot = lastChild_ ? lastChild_->nextSibling_ : firstChild_;
    slot = std::move(child);
    lastChild_ = slot.get();
    return *slot;
}

std::unique_ptr<Object> Object::Detach() {
    // Leaves the parent's list of dependents, which would otherwise keep a pointer to an object
    // that has moved or died.
    if (std::exchange(dependent_, false)) {
        const Object** link = &parent_->firstDependent_;
        while (*link != this) link = &(*link)->nextDependent_;
        *link = nextDependent_;
    }
    auto& slot = previousSibling_ ? previousSibling_->nextSibling_ : parent_->firstChild_;
    // Ownership must leave the slot first, or the next line would destroy this object.
    std::unique_ptr<Object> self = std::move(slot);
    slot = std::move(nextSibling_);
    (slot ? slot->previousSibling_ : parent_->lastChild_) = previousSibling_;
    parent_ = previousSibling_ = nullptr;
    return self;
}

// From `Hand`, "../Arm" goes up to the parent and then to its first child named `Arm`. Empty steps
// are skipped, and a step that fails gives null.
Object* Object::Find(std::string_view path) {
    Object* found = this;
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Also takes the slash, which the last step lacks, hence the minimum.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            found = found->parent_;
        } else if (step != "." && !step.empty()) {
            found = found->firstChild();
            while (found && found->name_ != step) found = found->nextSibling();
        }
    }
    return found;
}

void Object::SetPosition(Vec3 position) {
    if (!parent_ || !parent_->parent_) return SetLocalPosition(position);  // A scene's root never moves.
    const Pose& above = parent_->pose();
    // A parent flattened to zero scale has no inverse, so the position is left as it was.
    if (glm::determinant(above.axes) != 0) SetLocalPosition(glm::inverse(above.axes) * (position - above.position));
}

void Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::MarkPoseStale() const {
    if (poseStale_) return;  // Nothing has been worked out from it since.
    poseStale_ = true;
    for (const Object* child = std::exchange(firstDependent_, nullptr); child; child = child->nextDependent_) {
        child->dependent_ = false;
        child->MarkPoseStale();
    }
}

const Pose& Object::RefreshPose() const {
    pose_ = {localPosition_, localRotation_, glm::mat3_cast(localRotation_)};
    pose_.axes[0] *= scale_.x;
    pose_.axes[1] *= scale_.y;
    if (parent_) {
        const Pose& above = parent_->pose();
        pose_ = {above.position + above.axes * pose_.position, above.rotation * pose_.rotation,
                 above.axes * pose_.axes};
        // Joined only after the parent's pose is fresh, so a stale object has no dependents and
        // `MarkPoseStale` may stop early.
        if (!std::exchange(dependent_, true)) nextDependent_ = std::exchange(parent_->firstDependent_, this);
    }
    poseStale_ = false;
    return pose_;
}

}  // namespace ember
