#pragma once

#include "playtest/Phantom.h"

namespace ember::playtest {

/// Knows how long it takes from anywhere in a level to a goal. It dots the ground with footholds, a moving platform's
/// once for each stretch of its rail, and joins two if a phantom gets from one to the other with some room to spare.
class WayFinder {
public:
    /// Times from this on mean that the goal is cut off. They still fall toward the nearest place to it.
    static constexpr float kCutOff = 1000;
    /// The time from a place that is no foothold.
    static constexpr float kNowhere = 1e4f;

    /// The next stretch of the way.
    struct Advice {
        Aim walkTo;
        /// Where to leap to from there, and a place further on. Empty if the way goes on on foot.
        std::vector<Aim> leapTo;
        /// How wide that leap is at the right moment.
        float gap = 0;
    };

    /// Takes in the level as it is now. `hero` has the abilities to reckon with.
    void Survey(const Surroundings& world, const Phantom& hero);
    /// Makes the goal the ground under a place.
    void Seek(Vec2 place);

    const Surroundings& level() const { return level_; }
    /// Seconds to the goal for a phantom that stands on something.
    float TimeLeft(const Phantom& hero) const { return Locate(hero).second; }
    Advice Advise(const Phantom& hero) const;
    /// Thinks less of the leap that it advises, because the hero isn't getting anywhere with it.
    void Doubt(const Phantom& hero);

private:
    static constexpr int kNone = -1;

    struct Foothold {
        Vec2 place;
        int ledge;
        /// The hero fits there, and lives.
        bool usable;
        /// The next one to the left or right is missing.
        bool brink = false;
        /// The one from which a moving platform brings the hero here.
        int rideFrom = kNone;
        float time = kNowhere;
        int next = kNone;
    };
    /// The footholds of one ground: `phases` rows of `columns` from `first` on.
    struct Ledge {
        Ground ground;
        int first, columns, phases;
    };

    bool Matches(const Surroundings& world) const;
    void AddLedge(const Ground& ground);
    void Spread();
    bool IsWorthTrying(const Foothold& from, const Foothold& to) const;
    float LeastTime(const Foothold& from, const Foothold& to) const;
    float& Crossing(int from, int to);
    float Try(const Foothold& from, const Foothold& to) const;
    std::pair<int, float> Locate(const Phantom& hero) const;
    bool IsWalk(int from) const;
    int WalkFrom(int from, float distance) const;
    Aim AimAt(int foothold) const;

    Surroundings level_;
    Phantom model_;
    std::vector<Ledge> ledges_;
    std::vector<Foothold> footholds_;
    std::vector<int> byX_;
    std::unordered_map<int64_t, float> crossings_;
    std::optional<Vec2> goal_;
    int goalFoothold_ = kNone;
};

}  // namespace ember::playtest
