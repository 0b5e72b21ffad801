/*
 * Works out where platforms and moving boxes will be some ticks ahead, and cuts the surroundings
 * down to what matters near an area.
 */
#include "playtest/Surroundings.h"

#include <algorithm>

namespace ember::playtest {

float Rail::PhaseAt(int tick) const {
    const float gone = phase + speed * Seconds(tick);
    // To and fro on a length of 100 the period is 200, so a distance of 230 gives phase 30. A
    // one-way trip stops at its end instead.
    return kind == Kind::Once ? std::min(gone, length) : std::fmod(gone, period());
}

Box Mover::At(int tick) const {
    const float t = Seconds(tick);
    return Shifted(box, velocity * t - Vec2{0, gravity * t * t / 2});
}

Surroundings Surroundings::Within(const Box& area) const {
    Surroundings near{.chase = chase};
    const auto copy = [&](const auto& from, auto& to, auto extent) {
        std::ranges::copy_if(
            from, std::back_inserter(to), [&](const Box& box) { return box.Overlaps(area); }, extent);
    };
    copy(grounds, near.grounds, [](const Ground& ground) {
        // Grown by the whole path to both sides, which may keep a platform too many but misses
        // none.
        return ground.rail ? Grown(ground.box, glm::abs(ground.rail->Offset(ground.rail->length))) : ground.box;
    });
    copy(pits, near.pits, std::identity());
    copy(winds, near.winds, &Wind::box);
    copy(hazards, near.hazards, &Mover::box);
    copy(foes, near.foes, &Mover::box);
    copy(coins, near.coins, std::identity());
    return near;
}

bool Surroundings::IsClear(const Box& box) const {
    return std::ranges::none_of(
        grounds, [&](const Ground& ground) { return !ground.thin && !ground.rail && ground.box.Overlaps(box); });
}

}  // namespace ember::playtest
