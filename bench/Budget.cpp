#include "Budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#include "app/Components.h"
#include "engine/core/Files.h"

namespace {
std::atomic<size_t> allocations = 0;
}

// Counted here rather than in `operator new`, so that the libraries' allocations show too.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace ember {

Shipped::Shipped() : content(registry, InstalledAssets()) { RegisterComponents(registry); }

size_t Allocations() { return allocations; }

void TickMeter::Tick(Game& game) {
    const uint32_t objects = game.scene().objectsMade();
    const size_t before = Allocations();
    const double spent = Milliseconds([&] { game.Advance(); });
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

void Preparation::Take(const Preparation& other) {
    cut = std::max(cut, other.cut);
    whole = std::max(whole, other.whole);
    ratio = std::max(ratio, other.ratio);
    allocations += other.allocations;
}

std::string Preparation::Judged() const {
    return Judge("prepare ms", cut, 0.6) + fmt::format("(whole boxes {:.3f}) ", whole) +
           Judge("cut / whole", ratio, 1.5) + Judge("frame allocations", static_cast<double>(allocations), 0);
}

Preparation MeasurePreparation(Window& window) {
    constexpr int kFramesEach = 40;
    std::array<std::vector<double>, 2> spent;
    for (std::vector<double>& each : spent) each.reserve(kFramesEach);
    size_t allocations = 0;
    for (int frame = 0; frame < 2 * kFramesEach; ++frame) {
        const bool whole = frame % 2 == 1;
        window.renderer().plainBoxes = whole;
        const size_t before = Allocations();
        spent[whole].push_back(ThreadMilliseconds([&] { window.Draw(); }));
        if (frame >= 2) allocations += Allocations() - before;  // Each way's first frame may still find room.
        window.Present();
    }
    window.renderer().plainBoxes = false;
    for (std::vector<double>& each : spent) std::ranges::nth_element(each, each.begin() + kFramesEach / 2);
    const double cut = spent[0][kFramesEach / 2], whole = spent[1][kFramesEach / 2];
    return {cut, whole, cut / whole, allocations};
}

std::string Judge(std::string_view what, double measured, double budget) {
    return fmt::format("| {} {:.3g} {} {:g} ", what, measured, measured <= budget ? "<=" : "is OVER", budget);
}

void Measure(const std::string& name, std::function<std::string()> measurement) {
    const auto once = [measurement](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) state.SetLabel(measurement());
    };
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace ember
