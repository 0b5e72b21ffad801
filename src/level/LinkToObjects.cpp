/*
 * Binds the slot arrays to numbered content fields; Part maps number 1 to Obj[0] and 18 to
 * Obj[17].
 */
#include "level/LinkToObjects.h"

#include "engine/scene/Description.h"

namespace ember {

void LinkToObjects::Describe(Description& type) {
    type.Numbered("Obj_", &LinkToObjects::Obj, false);
    type.Numbered("sound_", &LinkToObjects::sound, false);
    type.Field("bool_1", &LinkToObjects::bool_1);
}

}  // namespace ember
