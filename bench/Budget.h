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

/// The most that a measurement may come to, and why.
struct Budget {
    std::string_view what;
    double most;
    std::string_view why;
};

namespace budgets {
inline constexpr Budget kStart{"ms to the menu", 500,
                               "from starting the program to the menu on screen; an empty SDL window takes 235 ms"};
inline constexpr Budget kSize{"MB installed", 30, "the program and its assets: a small download"};
inline constexpr Budget kMemory{
    "peak MB", 160, "an empty SDL window on software GL takes 84 MB; the atlas, sounds and scene have the rest"};
inline constexpr Budget kTick{
    "tick p99 ms", 0.5, "a thirtieth of a frame at 60 Hz, which leaves the rest of it to drawing on a slower core"};
inline constexpr Budget kAllocations{
    "allocations", 0,
    "in ticks that spawn nothing and change no text: an allocation may take a lock or ask the system for memory"};
inline constexpr Budget kFrameAllocations{"frame allocations", 0, "in frames after the first, for the same reason"};
inline constexpr Budget kCrowd{
    "crowd ratio", 12,
    "of a tick with a thousand in play to one with a hundred, the two crowds ticking one after the other so that each "
    "finds the caches as the other left them: a tick that grows in step with the crowd reads 10 or less, its fixed "
    "costs weighing on the hundred, and one in which each enemy looks at every other at each step 14 to 33"};
inline constexpr Budget kDrawCalls{
    "draw calls", 4,
    "each costs the driver setting up: one for the sky and one for each page of the atlas that a frame draws from; a "
    "scene's drawings are packed onto one, and letters and drawings found later may need another"};
/// Each scene has its own: its figure as its look stands, and this `most` above it.
inline constexpr Budget kOverdraw{"overdraw", 0.1,
                                  "above each scene's figure as its look stands: fog, haze, glows and dimmed panels "
                                  "keep it above 2, and a change that draws more of the screen shows here"};
inline constexpr Budget kPrepare{"prepare ms", 1.5, "the main thread's own work on a frame, a tenth of one at 60 Hz"};
inline constexpr Budget kLoad{"load ms", 400,
                              "a level shows within a moment of being chosen, its drawings and sounds made"};
inline constexpr Budget kRestart{"restart ms", 30, "a restart after a death takes two frames at most"};
}  // namespace budgets

/// A measurement beside its budget, for a benchmark's label.
std::string Judge(const Budget& budget, double measured);
/// Prints why each budget is what it is, and what of the bench's output isn't its own.
void PrintReasons();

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

}  // namespace ember
