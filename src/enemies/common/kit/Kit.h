#pragma once

#include <concepts>
#include <string>

#include "enemies/common/WalkingEnemy.h"
#include "enemies/common/kit/AggroTrigger.h"
#include "enemies/common/kit/GroundSensor.h"
#include "enemies/common/kit/SpawnZone.h"
#include "engine/content/Template.h"
#include "engine/scene/Registry.h"

namespace ember {

/// The one option that a kind's spawn zone has beyond those of all walkers or flyers.
enum class ZoneOption { None, InAirSpawn, CooldownReady };

/// The spawn zone of one kind: it offers content only what that kind can do, and accepts only its template.
template <class Controller, ZoneOption kOption>
class SpawnZoneOf final : public SpawnZone {
public:
    static void Describe(Description& type) {
        SpawnZone::Describe(type);
        if (std::derived_from<Controller, WalkingEnemy>) {
            type.Fields("RunForwardStop", &SpawnZone::RunForwardStop, "MovePlatformParent",
                        &SpawnZone::MovePlatformParent);
        }
        if (kOption == ZoneOption::InAirSpawn) type.Field("InAirSpawn", &SpawnZone::InAirSpawn);
        if (kOption == ZoneOption::CooldownReady) type.Field("CooldownReady", &SpawnZone::CooldownReady);
    }

    void OnLoad(Reader& reader) override {
        SpawnZone::OnLoad(reader);
        if (!Enemy->Get<Controller>()) reader.node.Fail("the Enemy has no", TypeName(typeid(Controller).name()));
    }
};

/// Registers a regular enemy with its kit: for "Yeti", `YetiCont`, `YetiSpawn`, `YetiAgr` and, as it walks,
/// `YetiGround`.
template <class Controller, ZoneOption kOption = ZoneOption::None>
void RegisterKind(Registry& registry, const std::string& kind) {
    registry.Add<Controller>(kind + "Cont");
    registry.Add<SpawnZoneOf<Controller, kOption>>(kind + "Spawn");
    registry.Add<AggroTrigger>(kind + "Agr");
    if (std::derived_from<Controller, WalkingEnemy>) registry.Add<GroundSensor>(kind + "Ground");
}

}  // namespace ember
