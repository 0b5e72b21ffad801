#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ember {

/// Keeps the floating texts of hits that land together from covering one another: each comes up in the first place
/// beside its spot that no recent text covers.
class TextPlaces {
public:
    /// Where a text that comes up at `at` is shown. Its place is held for a while.
    Vec3 Place(Vec3 at);
    /// Frees the places that have been held long enough.
    void Age(float dt);

private:
    struct Held {
        Vec3 shown;
        float left = 0;
    };
    std::vector<Held> held_;
};

}  // namespace ember
