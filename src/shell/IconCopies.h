#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"

namespace ember {

/// Gives a tutorial prompt's image the icon of the main spell that is equipped when it starts.
class TutorialMainSpellIcon final : public Component {
public:
    static void Describe(Description& type) {
        type.Needs<Image>();
        type.Required("MainSpellIcon", &TutorialMainSpellIcon::MainSpellIcon);
    }
    void OnStart() override { Get<Image>()->image = MainSpellIcon->image; }

    Ref<Image> MainSpellIcon;
};

/// Keeps its object's image the same as another, and hides it while the other's object is switched off.
class MirroredIcon final : public Component {
public:
    static void Describe(Description& type) {
        type.Needs<Image>();
        type.Required("source", &MirroredIcon::source);
    }
    void OnFrame() override {
        Image& image = *Get<Image>();
        image.image = source->image;
        image.SetEnabled(source->object().active());
    }

    Ref<Image> source;
};

}  // namespace ember
