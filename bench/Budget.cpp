/*
 * Supplies the benchmarks with their measuring tools and turns each figure into a label beside its
 * budget. A replacement malloc feeds one count for the whole process, and TickMeter and
 * MeasurePreparation read it before and after the work they watch, so what other threads allocate
 * meanwhile is included. Measure only registers a benchmark; its measurement runs later, when the
 * library runs what was registered.
 */
#include "Budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#include "app/Components.h"
#include "engine/core/Files.h"

namespace {
// Atomic because any thread may call malloc, and initialized at compile time, so it is ready for
// calls made before main.
std::atomic<size_t> allocations = 0;
}

// Counted here rather than in `operator new`, so that the libraries' allocations show too.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) {
    // Relaxed is enough: only the total matters, and no other data is ordered by it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // glibc's own entry point, since calling malloc here would recurse.
    return __libc_malloc(size);
}

namespace ember {

Shipped::Shipped() : content(registry, InstalledAssets()) { RegisterComponents(registry); }

size_t Allocations() { return allocations; }

void TickMeter::Tick(Game& game) {
    const uint32_t objects = game.scene().objectsMade();
    const size_t before = Allocations();
    const double spent = Milliseconds([&] { game.Advance(); });
    // A tick that made objects is still timed, but its allocations are left out. The difference is
    // taken before the push_back below, whose growth would otherwise count.
    if (game.scene().objectsMade() == objects) idleAllocations += Allocations() - before;
    milliseconds_.push_back(spent);
}

double TickMeter::Quantile(double share) {
    std::ranges::sort(milliseconds_);
    return milliseconds_.at(static_cast<size_t>(share * static_cast<double>(milliseconds_.size() - 1)));
}

void DrawFirstFrame(Game& game, Window& window, const std::string& scene) {
    // A load takes effect at the end of a tick, and the scene's own first tick settles what shows.
    game.scenes.Load(scene);
    game.Advance();
    game.Advance();
    window.Draw();
}

// Time spent asleep, or by other threads, isn't counted. A reading of 2 s and 500,000 ns becomes
// 2000.5 ms.
double ThreadMilliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
    };
    const double start = now();
    work();
    return now() - start;
}

// Each maximum is taken separately, so the ratio kept may not be that of the times kept: {1, 0.5,
// 2} and {1.2, 0.8, 1.5} give {1.2, 0.8, 2}. Allocations add up instead.
void Preparation::Take(const Preparation& other) {
    cut = std::max(cut, other.cut);
    whole = std::max(whole, other.whole);
    ratio = std::max(ratio, other.ratio);
    allocations += other.allocations;
}

std::string Preparation::Judged() const {
    return Judge(budgets::kPrepare, cut) + fmt::format("(whole boxes {:.3f}, cut / whole {:.3g}) ", whole, ratio) +
           Judge(budgets::kFrameAllocations, static_cast<double>(allocations));
}

Preparation MeasurePreparation(Window& window) {
    constexpr int kFramesEach = 40;
    std::array<std::vector<double>, 2> spent;
    // Room is made beforehand because the push_back below falls within the counted span.
    for (std::vector<double>& each : spent) each.reserve(kFramesEach);
    size_t allocations = 0;
    for (int frame = 0; frame < 2 * kFramesEach; ++frame) {
        // Even frames are cut and odd ones whole, so that a drift in the machine's speed touches
        // both alike. The flag is also the index into `spent`.
        const bool whole = frame % 2 == 1;
        window.renderer().plainBoxes = whole;
        const size_t before = Allocations();
        spent[whole].push_back(ThreadMilliseconds([&] { window.Draw(); }));
        if (frame >= 2) allocations += Allocations() - before;  // Each way's first frame may still find room.
        window.Present();
    }
    // Later frames of this window are drawn cut again.
    window.renderer().plainBoxes = false;
    // Index 20 of 40 is the upper of the two middle samples; a full sort isn't needed for it.
    for (std::vector<double>& each : spent) std::ranges::nth_element(each, each.begin() + kFramesEach / 2);
    const double cut = spent[0][kFramesEach / 2], whole = spent[1][kFramesEach / 2];
    return {cut, whole, cut / whole, allocations};
}

// A figure equal to its budget passes. The comparison uses the unrounded figure, so 0.5001 against
// 0.5 reads "0.5 is OVER 0.5".
std::string Judge(const Budget& budget, double measured) {
    return fmt::format("| {} {:.3g} {} {:g} ", budget.what, measured, measured <= budget.most ? "<=" : "is OVER",
                       budget.most);
}

void PrintReasons() {
    using namespace budgets;
    fmt::print("Each figure is judged against its budget, which is there because:\n");
    for (const Budget& budget : {kStart, kSize, kMemory, kCrowd, kTick, kAllocations, kFrameAllocations, kDrawCalls,
                                 kPrepare, kLoad, kRestart}) {
        fmt::print("  {} at most {:g}: {}\n", budget.what, budget.most, budget.why);
    }
    // Printed apart, without a colon, because its reason continues the sentence: "at most 0.1
    // above each scene's figure".
    fmt::print("  {} at most {:g} {}\n", kOverdraw.what, kOverdraw.most, kOverdraw.why);
    fmt::print(
        R"(Cut, a frame takes the main thread longer to prepare than as whole boxes, and "cut / whole" has no budget:
the cut spends instructions there so that the driver shades fewer pixels. In the swamp's boss fight, callgrind
counts 2.75 million a frame cut and 0.65 million whole: finding the pieces takes 1.69 million, and drawing
them through SDL, which converts each one's six corners one by one, 0.58 million where whole boxes take 0.14.
The lines from the date to the table's head, and its Time, CPU and Iterations columns, are the benchmark
library's: its "Library was built as DEBUG" is about the library as Debian packages it, not about this
program, which is built for release. Time is what a measurement took, and CPU this thread's part of it.

)");
}

void Measure(const std::string& name, std::function<std::string()> measurement) {
    // Captured by value, since the benchmark runs long after Measure has returned.
    const auto once = [measurement](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) state.SetLabel(measurement());
    };
    // With the count fixed at one, the library doesn't repeat a measurement to fill its minimum
    // time.
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace ember
