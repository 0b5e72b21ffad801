#pragma once

#include <optional>

#include "level/HeroZone.h"

namespace ember {

class HeroController;

/// While the hero is in its zone, sends a laser along the floor after the hero, and rests when that has fired.
class CeilingLaser final : public HeroZone {
public:
    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnStart() override;
    void OnFrame() override;

    /// Makes a laser now, and keeps it in `las`. With no floor under the hero it leaves `las` as it is.
    void LASER_SPAWN();

    Ref<HeroController> Hero;
    /// Its machine gets "Shot", and raises the `bool_1` of its `LinkToObjects` when it fires.
    const Template* laser = nullptr;
    /// Seconds of rest.
    float LaserTimeSpawn = 0;
    /// Makes no laser by itself: a boss calls `LASER_SPAWN`.
    bool lvl24_laser = false;

    /// The latest laser, while it lasts.
    Ref<Object> las;
    /// It is resting, and for how long it has been.
    bool CD = false;
    float Timer = 0;

private:
    void Track();
    std::optional<Vec3> FloorUnderHero() const;
};

}  // namespace ember
