/*
 * Turns a command line into one windowless run of the game and prints a report as JSON. Describe
 * binds the options straight to the fields of Options, and Run then either checks the content or
 * plays the plan. Errors and the pilot's account go to stderr, apart from the report on stdout. An
 * exception on the way ends in main as a message and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Components.h"
#include "engine/core/Files.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Registry.h"
#include "playtest/ContentCheck.h"
#include "playtest/Playtest.h"

namespace ember::playtest {
namespace {

struct Options {
    Plan plan;
    bool check = false;
    std::string shot;
    std::string assets = InstalledAssets();
};

void Describe(CLI::App& app, Options& options) {
    Plan& plan = options.plan;
    // Exactly one of --check, --scene and --campaign must be given; none, or two at once, is a
    // parse error.
    CLI::App& task = *app.add_option_group("Task")->require_option(1);
    task.add_flag("--check", options.check, "Load every content file, and name the ones nothing uses");
    task.add_option("--scene", plan.scene, "Play one scene, until it is finished or the hero has died");

    task.add_flag_callback(
        "--campaign", [&plan] { plan.pilot = PilotKind::Campaign; }, "Play from the main menu to the last end screen");

    const std::map<std::string, PilotKind> pilots{
        {"idle", PilotKind::Idle}, {"monkey", PilotKind::Monkey}, {"auto", PilotKind::Auto}};
    // Copies the map, because CLI11 calls this while parsing, when Describe has returned and its
    // locals are gone. The plan can be held by reference, as it lives in main.
    const auto choosePilot = [&plan, pilots](const std::string& name) { plan.pilot = pilots.at(name); };
    // --campaign sets plan.pilot too, so the two may not be given together.
    app.add_option_function<std::string>("--pilot", choosePilot, "Who plays")
        ->check(CLI::IsMember(pilots))
        ->excludes(task.get_option("--campaign"));
    app.add_option("--seed", plan.seed, "Of the game's random source and the monkey's");
    app.add_option("--key", plan.keys, "NAME=VALUE, put into the store first (a real if it has a point)");
    app.add_option("--seconds", plan.seconds, "Most game time to play")->check(CLI::NonNegativeNumber);
    app.add_option("--shot", options.shot, "A PNG file for a picture of the last frame");
    app.add_option("--assets", options.assets, "Other content")->check(CLI::ExistingDirectory);
    app.add_option("--save", plan.saveFolder, "A folder to keep the store in");
}

int Check(Content& content) {
    const ContentFindings findings = CheckContent(content);
    for (const std::string& path : findings.unused) fmt::print("unused: {}\n", path);
    for (const std::string& error : findings.errors) fmt::print(stderr, "{}\n", error);
    // Unused files are only listed; errors alone make the check fail.
    if (!findings.errors.empty()) return EXIT_FAILURE;
    fmt::print("{}\n", Report{.outcome = "ok"}.Json());
    return EXIT_SUCCESS;
}

int Run(const Options& options) {
    Registry registry;
    RegisterComponents(registry);
    Content content(registry, options.assets + '/');
    if (options.check) return Check(content);

    Playtest playtest(content, options.plan);
    Report report = playtest.Play();
    if (!options.shot.empty()) {
        // Has to come after Play, to show the last frame. Both costs are measured while drawing
        // this picture, so without --shot the report keeps its own values for them.
        const FrameCost cost = Screenshot(playtest.game(), options.shot);
        report.drawCalls = cost.drawCalls;
        report.overdraw = cost.overdraw;
    }
    if (const Pilot* pilot = playtest.pilot(); pilot && !pilot->Account().empty()) {
        fmt::print(stderr, "{}\n", pilot->Account());
    }
    fmt::print("{}\n", report.Json());
    // A play that ends without an exception counts as success here, even if the hero died; how it
    // went stands in the report.
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ember::playtest

int main(int argc, char** argv) {
    CLI::App app("Plays Emberwake without a window, as fast as it can.");
    ember::playtest::Options options;
    ember::playtest::Describe(app, options);
    // On a bad option or --help this macro returns from main by itself, so Run gets only options
    // that passed the parser.
    CLI11_PARSE(app, argc, argv);
    try {
        return ember::playtest::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
