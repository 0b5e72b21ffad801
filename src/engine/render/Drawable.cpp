#include "engine/render/Drawable.h"

#include "engine/scene/Description.h"

namespace ember {

void Drawable::Describe(Description& type) {
    type.Field("color", &Drawable::color);
    type.Field("order", &Drawable::order);
    type.Field("additive", &Drawable::additive);
}

}  // namespace ember
