/*
 * Fills the table that maps the component names used in content to their factories, copiers, hook
 * flags and fields, and looks up types and fields in it.
 */
#include "engine/scene/Registry.h"

#include <algorithm>

#include "engine/animation/AnimationMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ember {

Registry::Registry() {
    Add<AnimationMachine>("AnimationMachine");
    Add<Body>("Body");
    Add<Button>("Button");
    Add<Camera>("Camera");
    Add<Canvas>("Canvas");
    Add<ClipPlayer>("ClipPlayer");
    Add<Collider>("Collider");
    Add<Image>("Image");
    Add<Label>("Label");
    Add<OneWay>("OneWay");
    Add<Parallax>("Parallax");
    Add<Particles>("Particles");
    Add<Sky>("Sky");
    Add<Slider>("Slider");
    Add<SoundSource>("SoundSource");
    Add<Sprite>("Sprite");
    Add<Volume>("Volume");
}

const ComponentType& Registry::Find(std::string_view name, const Node& where) const {
    const auto found = types_.find(name);
    // The next line dereferences `found`, so this relies on `Fail` not returning.
    if (found == types_.end()) where.Fail("unknown component", name);
    return found->second;
}

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    // A plain scan in the order of `fields`. The result points into that container, so it holds
    // only while the container is left unchanged.
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace ember
