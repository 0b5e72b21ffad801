// Prints each measurement beside its budget. These are not tests: machines are noisy.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "Budget.h"
#include "engine/core/Files.h"

namespace ember {
namespace {

constexpr double kMegabyte = 1024 * 1024;
constexpr const char* kAlone = "--alone";
constexpr const char* kMenu = "MainMenu";
constexpr const char* kTour = "Tour";

/// Shows the first frame of the menu and then, on a tour, of every other scene.
void ShowScenes(bool tour) {
    Shipped shipped;
    Game game(shipped.content, {.sound = Mixer::Output::Memory});
    Window window(game, Window::Kind::Offscreen);
    const std::vector<std::string>& scenes = shipped.content.settings().scenes;
    for (const std::string& scene : tour ? std::span(scenes) : std::span(scenes).first(1)) {
        DrawFirstFrame(game, window, scene);
        window.Present();
    }
    if (!tour) window.Read();  // Waits for the frame.
}

/// Shows a scene in a process of its own, and returns the megabytes that it took at most.
double RunAlone(const char* scene) {
    if (vfork() == 0) _exit(execl("/proc/self/exe", "bench", kAlone, scene, nullptr));
    int status = 0;
    rusage usage{};
    if (wait3(&status, 0, &usage) < 0 || status != 0) throw std::runtime_error("the measured process failed");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double InstalledMegabytes() {
    const std::filesystem::path assets = InstalledAssets();  // Beside the program, and ending in a slash.
    uintmax_t bytes = std::filesystem::file_size(assets.parent_path().parent_path() / "emberwake");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kMegabyte;
}

// These come first: a child's peak memory starts from its parent's.
void MeasureProgram() {
    Measure("Start", [] { return Judge(budgets::kStart, Milliseconds([] { RunAlone(kMenu); })); });
    Measure("Size", [] { return Judge(budgets::kSize, InstalledMegabytes()); });
    for (const char* level : {"Level_04", "Level_09", "Level_14", "Level_19", "Level_25", kTour}) {
        Measure(std::string("Memory/") + level, [level] { return Judge(budgets::kMemory, RunAlone(level)); });
    }
}

}  // namespace
}  // namespace ember

int main(int count, char** arguments) {
    using namespace ember;
    if (count == 3 && std::string_view(arguments[1]) == kAlone) {
        const std::string scene = arguments[2];
        scene == kMenu || scene == kTour ? ShowScenes(scene == kTour) : void(PlayInWindow(scene));
        return EXIT_SUCCESS;
    }
    MeasureProgram();
    MeasureCrowds();
    MeasureLevels();
    PrintReasons();
    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
}
