/*
 * Runs an operation on its target, after telling the game's observer, if any.
 */
#include "engine/scene/Call.h"

#include "engine/Game.h"

namespace ember {

void Call::operator()(Scene& scene) const {
    if (!target) return;
    if (Observer* observer = scene.game().observer) observer->OnCall(label);
    operation->invoke(*target, argument);
}

}  // namespace ember
