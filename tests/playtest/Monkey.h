#pragma once

#include "engine/Game.h"
#include "playtest/Pilot.h"

namespace ember::playtest {

/// Presses keys, buttons and the screen at random, and throws when the game is in a state that must never be.
class Monkey final : public Pilot {
public:
    Monkey(Game& game, uint64_t seed) : game_(game), random_(seed ^ kOwnStream) {}

    void Act() override;
    /// Only looks, for while somebody else plays.
    void Inspect();

private:
    static constexpr uint64_t kOwnStream = 0x6d6f6e6b6579;

    bool OneIn(int chances) { return random_.Integer(0, chances) == 0; }
    void Press();
    void Touch();
    Vec2 Spot();

    Game& game_;
    Random random_;
    int sceneLoads_ = 0;
    Box level_;
};

}  // namespace ember::playtest
