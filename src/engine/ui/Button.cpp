/*
 * Registers a button's five call lists by name after its base's fields, and runs onClick directly,
 * without the settling that Widgets::Deliver adds after each call.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Description.h"

namespace ember {

void Button::Describe(Description& type) {
    Widget::Describe(type);
    type.Fields("onClick", &Button::onClick, "onDown", &Button::onDown, "onUp", &Button::onUp, "onDrag",
                &Button::onDrag, "onCancel", &Button::onCancel);
}

void Button::Click() {
    for (const Call& call : onClick) call(scene());
}

}  // namespace ember
