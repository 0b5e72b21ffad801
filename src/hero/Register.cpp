/*
 * Enters the hero's components in the registry, each under a string that matches its class name.
 * The strings stand apart from the classes, so renaming a class does not change the name it is
 * registered under.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "hero/CameraBoom.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageTaken.h"
#include "hero/HeroGround.h"
#include "hero/HeroHitbox.h"
#include "hero/HeroIcePursuer.h"
#include "hero/HeroShadowClone.h"
#include "hero/HeroStats.h"
#include "hero/HeroTornado.h"

namespace ember {

void RegisterHero(Registry& registry) {
    registry.Add<CameraBoom>("CameraBoom");
    registry.Add<HeroController>("HeroController");
    registry.Add<HeroDamageTaken>("HeroDamageTaken");
    registry.Add<HeroGround>("HeroGround");
    registry.Add<HeroHitbox>("HeroHitbox");
    registry.Add<HeroIcePursuer>("HeroIcePursuer");
    registry.Add<HeroShadowClone>("HeroShadowClone");
    registry.Add<HeroStats>("HeroStats");
    // No header is named after this one; it comes in through one of those included above.
    registry.Add<HeroStepSounds>("HeroStepSounds");
    registry.Add<HeroTornado>("HeroTornado");
}

}  // namespace ember
