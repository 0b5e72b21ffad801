/*
 * Enters a widget into its scene's list while it is enabled, and works out the box that takes its
 * touches.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace ember {

void Widget::Describe(Description& type) {
    type.Fields("size", &Widget::size, "touchArea", &Widget::touchArea, "interactable", &Widget::interactable,
                "navigable", &Widget::navigable, "modal", &Widget::modal, "onSelect", &Widget::onSelect);
}

void Widget::OnEnable() {
    const Object* above = &object();
    while (above && !above->Get<Canvas>()) above = above->parent();
    // Must be known before Add, which sorts by it.
    onCanvas_ = above != nullptr;
    scene().widgets().Add(*this);
}

void Widget::OnDisable() { scene().widgets().Remove(*this); }

Box Widget::box() const {
    const Pose& pose = (touchArea ? *touchArea : object()).pose();
    // Summing the absolute axes keeps the box upright around a turned object: a quarter turn makes
    // 200 by 50 into 50 by 200.
    return Box::Around(pose.position, glm::abs(pose.axes[0]) * size.x + glm::abs(pose.axes[1]) * size.y);
}

}  // namespace ember
