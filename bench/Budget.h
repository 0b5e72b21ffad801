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

/// The CPU time that the calling thread spends on `work`, in milliseconds.
double ThreadMilliseconds(const std::function<void()>& work);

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
/// What the main thread spends on preparing a frame, before the graphics driver sees it: the medians of frames drawn
/// cut and as whole boxes in turns, in milliseconds, and their ratio; and what the frames after the first allocated.
struct Preparation {
    double cut = 0;
    double whole = 0;
    double ratio = 0;
    size_t allocations = 0;
    /// Keeps the worst of each.
    void Take(const Preparation& other);
    std::string Judged() const;
};
/// Draws the frame that the window's game shows now, again and again.
Preparation MeasurePreparation(Window& window);

/// What frames of a level took at most.
struct Frames {
    int drawCalls = 0;
    /// At the start, and once the pilot has played for a while.
    float overdraw = 0;
    Preparation preparation;
};
/// Lets the pilot play a level, drawing a frame now and then; measures preparation too if asked.
Frames PlayInWindow(const std::string& level, bool prepare = false);
/// The worst overdraw that the scenes have shown so far, and where.
struct WorstOverdraw {
    float overdraw = 0;
    std::string scene;
    void Take(float measured, const std::string& where);
};
inline WorstOverdraw worstOverdraw;

}  // namespace ember
