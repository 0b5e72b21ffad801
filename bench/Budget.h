#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Game.h"
#include "engine/platform/Window.h"
#include "engine/scene/Registry.h"

namespace ember {

/// The shipped content, none of it read yet.
struct Shipped {
    Shipped();

    Registry registry;
    Content content;
};

/// Heap allocations that this program has made so far.
size_t Allocations();

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Ticks a game and keeps count of what that costs.
class TickMeter {
public:
    void Tick(Game& game);
    /// In milliseconds: 0.5 gives the median.
    double Quantile(double share);

    /// Made in ticks that spawned nothing.
    size_t idleAllocations = 0;

private:
    std::vector<double> milliseconds_;
};

/// Loads a scene and draws its first frame, without presenting it.
void DrawFirstFrame(Game& game, Window& window, const std::string& scene);

/// A measurement beside its budget, for a benchmark's label.
std::string Judge(std::string_view what, double measured, double budget);

/// Registers a benchmark that runs once, and whose result is the label that it returns.
void Measure(const std::string& name, std::function<std::string()> measurement);

void MeasureCrowds();
void MeasureLevels();
/// Lets the pilot play a level, drawing a frame now and then, and returns the most draw calls that one took.
int PlayInWindow(const std::string& level);

}  // namespace ember
