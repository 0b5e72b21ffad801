#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// Keeps the floating texts of hits that land together from covering one another: each comes up in the first place
/// beside its spot that no text covers as it rises, or in the one that is covered least.
class TextPlaces {
public:
    /// Where a text that comes up at `at` is shown.
    Vec3 Place(Vec3 at);
    /// Follows the texts as they rise, and forgets those that have faded.
    void Age(float dt);

private:
    struct Held {
        /// Where it is now.
        Vec3 at;
        /// Seconds until it has faded.
        float left = 0;
    };
    std::vector<Held> held_;
};

}  // namespace ember
