/*
 * Lists the fields that content may set on world and canvas drawings, each class adding its own
 * after those of its base.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Description.h"

namespace ember {

void Sprite::Describe(Description& type) {
    Drawable::Describe(type);
    type.Fields("image", &Sprite::image, "size", &Sprite::size, "fit", &Sprite::fit, "border", &Sprite::border,
                "fadeDepth", &Sprite::fadeDepth, "fadeColor", &Sprite::fadeColor);
}

void Image::Describe(Description& type) {
    Sprite::Describe(type);
    type.Fields("fillAmount", &Image::fillAmount, "fill", &Image::fill);
}

}  // namespace ember
