#pragma once

#include <map>
#include <unordered_map>

#include "engine/physics/Shape.h"
#include "playtest/Surroundings.h"

namespace ember::playtest {

/// The pilot's eyes. It tells how fast things move by where they were before, and it learns enemies' attacks as a
/// player does: having once seen where and when the blows of a clip fall, it expects them when that clip starts again.
class Lookout {
public:
    /// The ticks from one look to the next.
    static constexpr int kInterval = 3;

    Surroundings Look(Scene& scene);

private:
    /// The clip that an enemy is playing.
    struct Gesture {
        std::string_view clip;
        /// In looks.
        int age = 0;
        Vec2 origin{};
    };
    /// By a gesture's age, the reach of its blow, from its origin and for an enemy that faces right.
    using Blows = std::map<int, Box>;

    void Visit(Object& object, const Foe* owner);
    void NoteGround(Object& object);
    void NoteFoe(const Foe& foe);
    void NoteHitbox(Object& object, const Foe* owner);
    Mover Follow(const Shape& shape);
    Blows& BlowsOf(const Object& enemy) { return blows_[{enemy.name(), gestures_[enemy.serial()].clip}]; }

    int groundLayer_ = 0;
    Surroundings seen_;
    // By the objects' serial numbers.
    std::unordered_map<uint32_t, Vec2> before_, now_;
    std::unordered_map<uint32_t, Gesture> gestures_;
    std::map<std::pair<std::string_view, std::string_view>, Blows> blows_;  // By kind and clip.
};

}  // namespace ember::playtest
