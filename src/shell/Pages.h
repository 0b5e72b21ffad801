#pragma once

#include "engine/scene/Description.h"

namespace ember {

/// Shows one of several objects at a time: the pages behind a row of tabs.
class Pages final : public Component {
public:
    static void Describe(Description& type) {
        type.Required("current", &Pages::current);
        type.Operation("Show", &Pages::Show);
    }
    void OnEnable() override { current->SetActive(true); }

    void Show(Object* page) {
        if (page != current) current->SetActive(false);
        current = page;
        current->SetActive(true);
    }

    Ref<Object> current;
};

}  // namespace ember
