#pragma once

#include <string>

namespace ember {

/// Stands in for the player. It may read the game, but acts only through its `Input`.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Feeds the input of the next tick.
    virtual void Act() = 0;
    /// Where it had got to, for a run that ended badly.
    virtual std::string Account() const { return {}; }
};

}  // namespace ember
