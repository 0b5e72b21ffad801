/*
 * Builds a scene by copying a template's tree, and drives it tick by tick. A tick settles what is
 * waiting, advances the widgets, runs the fixed steps that are due, then the frame and animation
 * hooks, and removes what is doomed last. Hooks run from three lists of raw pointers with a
 * `Settle` after each, so live newcomers have started before the next component runs. Copying
 * fills `copies_` by ordinal, which is how links within a template become links within its copy.
 */
#include "engine/scene/Scene.h"

#include "engine/Game.h"
#include "engine/content/Template.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/ui/Widgets.h"

namespace ember {

Scene::Scene(Game& game, const Template& source)
    : game_(game),
      source_(source),
      physics_(std::make_unique<Physics>(*this)),
      widgets_(std::make_unique<Widgets>(*this)) {
    root_ = Copy(source);
    authored_.assign(copies_.begin(), copies_.end());
    constexpr size_t kRoom = 256;  // So that a tick which spawns nothing never has to grow these.
    unstarted_.reserve(kRoom);
    doomedComponents_.reserve(kRoom);
    doomedObjects_.reserve(kRoom);
    for (auto* list : {&stepping_, &framing_, &animating_}) list->reserve(authored_.size());
}

// The body runs before any member is destroyed, so switching off still finds physics, widgets and
// the lists in place.
Scene::~Scene() { root_->SetActive(false); }

void Scene::Begin() {
    root_->RefreshActivity();
    Settle();
}

void Scene::Advance(float dt) {
    Time& time = game_.time;
    time.unscaledDelta = dt;
    Settle();
    widgets_->Advance();

    // With two and a half steps' worth of time waiting, two steps run and the half stays for the
    // next tick. At scale 0 nothing is added.
    unsteppedTime_ += dt * time.scale;
    time.delta = Time::kStep;
    for (; unsteppedTime_ >= Time::kStep; unsteppedTime_ -= Time::kStep) {
        physics_->BeginStep();
        Run(stepping_, &Component::OnStep);
        physics_->EndStep();
    }

    time.delta = dt * time.scale;
    Run(framing_, &Component::OnFrame);
    Run(animating_, &Component::OnAnimate);
    RemoveDoomed();
}

void Scene::Run(const std::vector<Component*>& components, void (Component::*hook)()) {
    for (size_t i = 0; i < components.size(); ++i) {  // The list grows as hooks spawn.
        // Components are scattered, and most hooks look at their object.
        PrefetchAhead(
            i, components.size(), [&](size_t j) { return components[j]; },
            [](const Component* component) { return component->object_; });
        if (!components[i]->live_) continue;
        (components[i]->*hook)();
        Settle();
    }
}

void Scene::Settle() {
    do {
        StartNewcomers();
    } while (physics_->ReportWaitingLeave());
}

void Scene::StartNewcomers() {
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // `started_` is set only on a live component, so one that is switched off leaves the list
        // unstarted and can be queued again. One that is queued twice starts once.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        if (game_.observer) game_.observer->OnStart(component->type().name);
        component->OnStart();
    }
    unstarted_.clear();
}

void Scene::Enlist(Component& component) {
    if (component.type().steps) stepping_.push_back(&component);
    if (component.type().frames) framing_.push_back(&component);
    if (component.type().animates) animating_.push_back(&component);
}

Object& Scene::Spawn(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    Object& object = (parent ? parent : root_.get())->Adopt(Copy(source));
    // The pose is set before activity is refreshed, so that whatever wakes finds the object
    // already in its place.
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.RefreshActivity();
    return object;
}

std::unique_ptr<Object> Scene::Copy(const Template& source) {
    copies_.clear();
    std::unique_ptr<Object> copy = CopyTree(source.root());
    for (const auto& link : source.sceneLinks()) copies_.push_back(Resolve(*link));

    // A copied link still points at the template's item; the copy's item with the same ordinal
    // takes over.
    const LinkVisitor repoint = [this](Link& link) {
        if (link.target()) link.PointAt(copies_[link.target()->ordinal_]);
    };
    copy->ForEach([&](Object& object) {
        for (const auto& component : object.components_) {
            for (const FieldInfo& field : component->type().links) field.visitLinks(field.address(*component), repoint);
        }
    });
    return copy;
}

std::unique_ptr<Object> Scene::CopyTree(const Object& original) {
    auto copy = std::make_unique<Object>();
    copy->scene_ = this;
    copy->serial_ = nextSerial_++;
    copy->name_ = original.name_;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->active_ = original.active_;
    copy->look = original.look;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->scale_ = original.scale_;
    ++objectCount_;
    // An object with two components and a child takes places 0, 1 and 2, and the child 3. This
    // order has to match the ordinals.
    copies_.push_back(copy.get());
    for (const auto& component : original.components_) {
        Component& twin = *copy->components_.emplace_back(component->type().copy(*component));
        twin.object_ = copy.get();
        copies_.push_back(&twin);
    }
    for (const Object* child = original.firstChild(); child; child = child->nextSibling()) {
        copy->Adopt(CopyTree(*child));
    }
    return copy;
}

Linkable* Scene::Resolve(const SceneLink& link) {
    auto found = resolved_.find(&link);
    if (found == resolved_.end()) found = resolved_.emplace(&link, authored_[link.In(source_).ordinal_]).first;
    return found->second.target();
}

void Scene::RemoveDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    // Everything is switched off first, so that each leave is reported while both sides still exist.
    for (size_t i = 0; i < doomedObjects_.size(); ++i) {
        doomedObjects_[i]->SetActive(false);
        Settle();
    }
    for (Object* doomed : doomedObjects_) {
        doomed->ForEach([](Object& object) {
            for (const auto& component : object.components_) component->doomed_ = true;
        });
    }
    // The lists hold raw pointers, so they are purged before anything is freed.
    for (auto* list : {&stepping_, &framing_, &animating_}) std::erase_if(*list, std::mem_fn(&Component::doomed_));
    for (const Ref<Component>& component : doomedComponents_) {
        // This takes every doomed component of the object at once; the links to the others then
        // read null and are skipped.
        if (component) std::erase_if(component->object().components_, [](const auto& held) { return held->doomed_; });
    }
    for (const Ref<Object>& object : doomedObjects_) {
        if (!object) continue;  // It went with its parent.
        object->ForEach([this](Object&) { --objectCount_; });
        // Dropping the pointer that `Detach` returns destroys the whole subtree, which empties the
        // entries of doomed objects within it.
        object->Detach();
    }
    doomedComponents_.clear();
    doomedObjects_.clear();
}

}  // namespace ember
