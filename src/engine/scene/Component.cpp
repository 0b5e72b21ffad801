/*
 * Derives `live_` from the enabled flag, removal and the object's activity, and calls the
 * creation, enabling and disabling hooks as it changes.
 */
#include "engine/scene/Component.h"

#include "engine/Game.h"

namespace ember {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshActivity();
}

void Component::RefreshActivity() {
    const auto shouldLive = [this] { return enabled_ && !doomed_ && object_->activeInScene(); };
    // Marked as created before `OnCreate` runs, so a nested refresh can't create it twice.
    if (shouldLive() && !std::exchange(created_, true)) {
        scene().Enlist(*this);
        OnCreate();  // May switch it off again.
    }
    // Asked again, because `OnCreate` may have changed the answer.
    if (shouldLive() == live_) return;
    // Flipped before the hooks, so that they see the new state and may switch it back.
    live_ = !live_;
    if (!live_) return OnDisable();
    if (!started_) scene().unstarted_.emplace_back(this);
    OnEnable();
}

void Component::Remove() {
    // Queued only once, however often it is called.
    if (!std::exchange(doomed_, true)) scene().doomedComponents_.emplace_back(this);
    SetEnabled(false);
}

Object& Component::Spawn(const Template* source, Vec3 position, Quat rotation, Object* parent) const {
    return scene().Spawn(*source, position, rotation, parent);
}

Time& Component::time() const { return scene().game().time; }
Random& Component::random() const { return scene().game().random; }
const Input& Component::input() const { return scene().game().input; }
Store& Component::store() const { return scene().game().store; }
Mixer& Component::mixer() const { return scene().game().mixer; }
Scenes& Component::scenes() const { return scene().game().scenes; }
Device& Component::device() const { return scene().game().device; }

}  // namespace ember
