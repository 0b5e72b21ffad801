/*
 * Registers the label's own fields by name after the Drawable ones; no text is laid out or drawn
 * here.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Description.h"

namespace ember {

void Label::Describe(Description& type) {
    Drawable::Describe(type);
    type.Fields("text", &Label::text, "sprites", &Label::sprites, "fontSize", &Label::fontSize, "size", &Label::size,
                "align", &Label::align);
}

}  // namespace ember
