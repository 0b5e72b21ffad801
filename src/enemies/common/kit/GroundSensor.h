#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class EnemyController;

/// At an enemy's feet: tells it when it lands and lifts off, and what it stands on.
class GroundSensor final : public Component {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override { grounds_.reserve(4); }
    void OnVolumeEnter(Object& other) override;
    void OnVolumeLeave(Object& other) override;

    Ref<EnemyController> Enemy;

private:
    void StandOn(Object* ground);

    std::vector<Ref<Object>> grounds_;  // All that it touches, in the order in which it met them.
};

}  // namespace ember
