#include "engine/ui/Label.h"

#include "engine/scene/Description.h"

namespace ember {

void Label::Describe(Description& type) {
    Drawable::Describe(type);
    type.Field("text", &Label::text);
    type.Field("sprites", &Label::sprites);
    type.Field("fontSize", &Label::fontSize);
    type.Field("size", &Label::size);
    type.Field("align", &Label::align);
}

}  // namespace ember
