/*
 * Compares positions every frame and fires once, as it destroys its own object afterwards.
 */
#include "enemies/goblin/TruckEnemySpawn.h"

#include "enemies/common/kit/SpawnZone.h"
#include "enemies/goblin/Roster.h"
#include "engine/scene/Description.h"

namespace ember {

void TruckEnemySpawn::Describe(Description& type) {
    type.RequiredFields("Truck", &TruckEnemySpawn::Truck, "Enemy_1", &TruckEnemySpawn::Enemy_1);
    type.Fields("NextTruckEnemySpawn", &TruckEnemySpawn::NextTruckEnemySpawn, "ItsTruck", &TruckEnemySpawn::ItsTruck);
}

void TruckEnemySpawn::OnFrame() {
    const Vec3 lead = Truck->position() - position();
    // Negative means the vehicle is still short of this point. At x 12 against 15 the lead is -3
    // and it waits; at 15 it fires.
    if ((ItsTruck ? lead.x : lead.y) < 0) return;
    SpawnZone::StartAll(*Enemy_1, kSmallGoblinChain);
    if (NextTruckEnemySpawn) NextTruckEnemySpawn->SetActive(true);
    object().Destroy();
}

}  // namespace ember
