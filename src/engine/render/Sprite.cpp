#include "engine/render/Sprite.h"

#include "engine/scene/Description.h"

namespace ember {

void Sprite::Describe(Description& type) {
    Drawable::Describe(type);
    type.Field("image", &Sprite::image);
    type.Field("size", &Sprite::size);
    type.Field("fit", &Sprite::fit);
    type.Field("border", &Sprite::border);
    type.Field("fadeDepth", &Sprite::fadeDepth);
    type.Field("fadeColor", &Sprite::fadeColor);
}

void Image::Describe(Description& type) {
    Sprite::Describe(type);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fill", &Image::fill);
}

}  // namespace ember
