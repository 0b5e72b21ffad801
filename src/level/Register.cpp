/*
 * Enters the level components into the registry, each under a text name equal to its class name.
 * The text is a separate literal, so renaming a class doesn't change the name it is registered
 * under. HeroZone has no entry, as it is a base class; classes derived from it, such as GoldGet,
 * are entered themselves. The entries stand in alphabetical order and are not grouped by header.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "level/BigBoulder.h"
#include "level/CeilingLaser.h"
#include "level/CeilingSpikeTrigger.h"
#include "level/ChestScript.h"
#include "level/ComponentEnabled.h"
#include "level/EndLevelScript.h"
#include "level/GoldGet.h"
#include "level/LeverScript.h"
#include "level/LinkToObjects.h"
#include "level/LookAtScript.h"
#include "level/MissileSpawn.h"
#include "level/ObjDestroy.h"
#include "level/ObjectMove.h"
#include "level/Platforms.h"
#include "level/SoundCues.h"
#include "level/StoneBoulder.h"
#include "level/Triggers.h"
#include "level/WindZones.h"

namespace ember {

// A new component needs both its header above and an entry here.
void RegisterLevel(Registry& registry) {
    registry.Add<AnimationTriggerEnabled>("AnimationTriggerEnabled");
    registry.Add<BigBoulder>("BigBoulder");
    registry.Add<BigBoulderStartTrigger>("BigBoulderStartTrigger");
    registry.Add<CeilingLaser>("CeilingLaser");
    registry.Add<CeilingSpikeTrigger>("CeilingSpikeTrigger");
    registry.Add<ChestScript>("ChestScript");
    registry.Add<ColliderAfterStartRun>("ColliderAfterStartRun");
    registry.Add<ComponentEnabled>("ComponentEnabled");
    registry.Add<CycleSound>("CycleSound");
    // level/Platforms.h supplies this one, GoldPlatformParent and MovePlatform.
    registry.Add<DestrPlatform>("DestrPlatform");
    registry.Add<EndLevelScript>("EndLevelScript");
    registry.Add<GoldGet>("GoldGet");
    registry.Add<GoldPlatformParent>("GoldPlatformParent");
    registry.Add<GraphicSwitch>("GraphicSwitch");
    registry.Add<LeverScript>("LeverScript");
    registry.Add<LinkToObjects>("LinkToObjects");
    registry.Add<LookAtScript>("LookAtScript");
    registry.Add<MissileSpawn>("MissileSpawn");
    registry.Add<MovePlatform>("MovePlatform");
    registry.Add<ObjDestroy>("ObjDestroy");
    registry.Add<ObjectMove>("ObjectMove");
    registry.Add<ObjectTriggerActive>("ObjectTriggerActive");
    registry.Add<ObjectTriggerSpawn>("ObjectTriggerSpawn");
    // Comes from level/SoundCues.h, together with CycleSound.
    registry.Add<PlaySoundEvent>("PlaySoundEvent");
    registry.Add<SecretWallScript>("SecretWallScript");
    registry.Add<StoneBoulder>("StoneBoulder");
    // Shares level/StoneBoulder.h with StoneBoulder, the component that its template must carry.
    registry.Add<StoneBoulderSpawn>("StoneBoulderSpawn");
    registry.Add<WindZones>("WindZones");
}

}  // namespace ember
