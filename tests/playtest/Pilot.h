#pragma once

#include <string>

#include "hero/HeroController.h"

namespace ember::playtest {

/// Stands in for the player. It may read the game, but acts only through its `Input`.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Feeds the input of the next tick.
    virtual void Act() = 0;
    /// Where it had got to, for a run that ended badly.
    virtual std::string Account() const { return {}; }
    virtual bool GaveUp() const { return false; }
};

/// Null in a scene without one.
HeroController* FindHero(const Scene& scene);
/// Whether the level has been finished, and whether that was the game.
bool HasWon(const HeroController& hero);
bool HasWonTheGame(const HeroController& hero);

}  // namespace ember::playtest
