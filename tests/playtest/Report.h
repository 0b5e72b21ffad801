#pragma once

#include <map>
#include <set>
#include <string>

namespace ember::playtest {

/// What came of a playtest.
struct Report {
    struct Spread {
        double p50 = 0, p99 = 0, max = 0;
    };

    /// "finished", "died" or "timeout"; "ok" for a check of the content.
    std::string outcome;
    double gameSeconds = 0;
    double wallSeconds = 0;
    /// Of the slowest scene load.
    double loadMilliseconds = 0;
    /// Without drawing, scene loads and the pilot.
    Spread tickMicroseconds;
    int deaths = 0;
    float gold = 0;
    int peakObjects = 0;
    /// With a picture: its draw calls, and the times that they cover its pixels.
    int drawCalls = 0;
    float overdraw = 0;
    /// The component types that started.
    std::set<std::string, std::less<>> components;
    /// How often clips and buttons called each operation.
    std::map<std::string, int, std::less<>> events;
    /// A hash of the final state.
    std::string state;

    /// One line.
    std::string Json() const;
};

}  // namespace ember::playtest
