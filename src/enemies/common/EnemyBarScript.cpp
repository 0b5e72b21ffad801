/*
 * Places the bar above its enemy's `HealthBarPosition` at the start and each frame, and destroys
 * its own object once the enemy is gone or has no health left.
 */
#include "enemies/common/EnemyBarScript.h"

#include "enemies/common/EnemyStats.h"
#include "engine/scene/Description.h"
#include "engine/ui/Slider.h"

namespace ember {

void EnemyBarScript::Describe(Description& type) {
    type.Needs<Slider>();
    type.Fields("healthBarBack", &EnemyBarScript::healthBarBack, "PosY", &EnemyBarScript::PosY);
}

void EnemyBarScript::OnFrame() {
    Follow();
    if (!enemy || enemy->health <= 0) object().Destroy();
}

void EnemyBarScript::Follow() {
    if (enemy) object().SetPosition(Flat(enemy->HealthBarPosition->position()) + Vec3{0, PosY, 0});
}

}  // namespace ember
