#include "Budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>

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
