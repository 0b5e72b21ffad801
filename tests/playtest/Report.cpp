/*
 * Turns a report into a single line of JSON. The ordered type keeps the keys in the order written
 * here, where the plain one would sort them by name.
 */
#include "playtest/Report.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace ember::playtest {

std::string Report::Json() const {
    // Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    const auto [p50, p99, max] = tickMicroseconds;
    const nlohmann::ordered_json json{
        {"outcome", outcome},
        {"game_seconds", rounded(gameSeconds)},
        {"wall_seconds", rounded(wallSeconds)},
        {"load_ms", rounded(loadMilliseconds)},
        {"tick_us", {{"p50", rounded(p50)}, {"p99", rounded(p99)}, {"max", rounded(max)}}},
        {"deaths", deaths},
        {"gold", rounded(gold)},
        {"peak_objects", peakObjects},
        {"draw_calls", drawCalls},
        {"overdraw", rounded(overdraw)},
        {"components", components},
        {"events", events},
        {"state", state},
    };
    return json.dump();
}

}  // namespace ember::playtest
