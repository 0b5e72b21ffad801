#include "engine/ui/Button.h"

#include "engine/scene/Description.h"

namespace ember {

void Button::Describe(Description& type) {
    Widget::Describe(type);
    type.Field("onClick", &Button::onClick);
    type.Field("onDown", &Button::onDown);
    type.Field("onUp", &Button::onUp);
    type.Field("onDrag", &Button::onDrag);
    type.Field("onCancel", &Button::onCancel);
}

void Button::Click() {
    for (const Call& call : onClick) call(scene());
}

}  // namespace ember
