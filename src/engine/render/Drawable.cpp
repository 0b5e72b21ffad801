/*
 * Registers the settings that all drawables share, under the names descriptions use.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Description.h"

namespace ember {

void Drawable::Describe(Description& type) {
    type.Fields("color", &Drawable::color, "order", &Drawable::order, "additive", &Drawable::additive);
}

}  // namespace ember
