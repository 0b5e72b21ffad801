#pragma once

#include "engine/render/Affine.h"

namespace ember {

/// Where things were a tick ago, so that a frame can show them between two ticks.
class Motion {
public:
    /// Notes the poses of all that is active at and below `root`, forgetting the earlier ones.
    void Remember(const Object& root);
    void Forget() { before_.clear(); }

    /// The object's pose `lag` ticks ago, from 0 to 1. What is new, has turned about or has jumped farther than
    /// `farthestMove` is simply where it is now.
    Affine PoseOf(const Object& object, float lag, float farthestMove) const;

private:
    struct Entry {
        uint32_t serial;
        Affine pose;
    };

    void Note(const Object& object);

    std::vector<Entry> before_;  // By serial.
};

}  // namespace ember
