/*
 * Keeps a list of the ground being touched and derives from it whether the enemy is grounded,
 * whether its shadow shows and, for a walker, what it stands on. The list matters because ground
 * pieces can overlap: leaving one is no lift-off while another remains.
 */
#include "enemies/common/kit/GroundSensor.h"

#include "enemies/common/WalkingEnemy.h"
#include "engine/scene/Description.h"

namespace ember {

void GroundSensor::Describe(Description& type) { type.Required("Enemy", &GroundSensor::Enemy); }

void GroundSensor::OnLoad(Reader& reader) {
    if (!Enemy->Shadow) reader.node.Fail("a ground sensor's enemy needs", "Shadow");
}

void GroundSensor::OnVolumeEnter(Object& other) {
    if (!other.Is("Ground")) return;
    grounds_.emplace_back(other);
    // An enemy already grounded only notes the new piece: no smoke, no change of platform.
    if (Enemy->OnGround) return;
    Spawn(Enemy->OnGroundSmoke, Enemy->position(), Enemy->rotation());
    StandOn(&other);
}

void GroundSensor::OnVolumeLeave(Object& other) {
    if (!other.Is("Ground")) return;
    // Empty references go too, so that the fallback below isn't one of them.
    std::erase_if(grounds_, [&](const Object* ground) { return !ground || ground == &other; });
    StandOn(grounds_.empty() ? nullptr : grounds_.back().get());
}

void GroundSensor::StandOn(Object* ground) {
    if (!Enemy || Enemy->object().doomed()) return;
    Enemy->OnGround = ground != nullptr;
    Enemy->Shadow->SetActive(Enemy->OnGround);
    if (auto* walker = Enemy->Get<WalkingEnemy>()) walker->StandOn(ground);
}

}  // namespace ember
