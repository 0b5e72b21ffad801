// What each shipped level costs to load, tick and draw while the auto pilot plays it.

#include <fmt/core.h>

#include "Budget.h"
#include "playtest/AutoPilot.h"
#include "playtest/Playtest.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using namespace playtest;

constexpr int kLongestRun = kSceneSeconds * kSecond;
constexpr int kTicksBetweenFrames = 120;
/// When overdraw is measured: as a scene starts, once it has come out of the dark, and later in play.
constexpr int kTicksToShow = kSecond / 2;
constexpr int kTicksIntoPlay = 20 * kSecond;
constexpr int kSamplesInTick = 44100 / kSecond;

/// Each scene's overdraw as its look stands; its budget allows `budgets::kOverdraw.most` more.
constexpr std::pair<std::string_view, double> kOverdrawToday[] = {
    {"MainMenu", 2.63}, {"Hub", 2.50},      {"Level_01", 2.98}, {"Level_02", 3.16}, {"Level_03", 2.85},
    {"Level_04", 3.07}, {"Level_05", 3.71}, {"Level_06", 3.76}, {"Level_07", 3.37}, {"Level_08", 3.61},
    {"Level_09", 2.63}, {"Level_10", 3.89}, {"Level_11", 2.80}, {"Level_12", 2.75}, {"Level_13", 2.91},
    {"Level_14", 2.87}, {"Level_15", 3.39}, {"Level_16", 2.46}, {"Level_17", 2.42}, {"Level_18", 2.88},
    {"Level_19", 2.68}, {"Level_20", 3.36}, {"Level_21", 3.04}, {"Level_22", 3.08}, {"Level_23", 2.55},
    {"Level_24", 2.72}, {"Level_25", 3.39},
};

Budget OverdrawBudget(std::string_view scene) {
    const auto* today = std::ranges::find(kOverdrawToday, scene, &std::pair<std::string_view, double>::first);
    if (today == std::end(kOverdrawToday)) throw std::runtime_error(fmt::format("{} has no overdraw to hold", scene));
    return {budgets::kOverdraw.what, today->second + budgets::kOverdraw.most, budgets::kOverdraw.why};
}

/// A level as the pilot plays it, by default with all that the shopping list holds.
class PilotedLevel {
public:
    PilotedLevel(Content& content, const std::string& level,
                 const std::vector<std::string>& keys = TypicalPurchases(INT_MAX))
        : playtest_(content, {.scene = level, .seed = 1, .keys = keys, .sound = Mixer::Output::Memory}),
          hero_(*FindHero(game().scene())),
          pilot_(game()) {
        game().observer = nullptr;  // Its counts would be part of the measured ticks.
        game().Advance();           // A scene's first tick is part of its loading.
    }

    Game& game() { return playtest_.game(); }
    /// Hears the last tick, as a device would, and feeds the input of the next; false once the level is over.
    bool Steer() {
        std::array<float, kSamplesInTick> heard;
        game().mixer.Render(heard);
        pilot_.Act();
        return ++ticks_ < kLongestRun && !hero_.Dead && !HasWon(hero_);
    }

private:
    Playtest playtest_;
    const HeroController& hero_;
    AutoPilot pilot_;
    int ticks_ = 0;
};

std::string MeasureLoading(const std::string& level) {
    Shipped shipped;
    Game game(shipped.content, {.sound = Mixer::Output::Memory});
    Window window(game, Window::Kind::Offscreen);
    const auto show = [&](const std::string& scene) {
        return Milliseconds([&] { DrawFirstFrame(game, window, scene); });
    };
    show("MainMenu");  // As in the program, where the graphics driver has warmed up by then.
    const double first = show(level);
    return Judge(budgets::kLoad, first) + Judge(budgets::kRestart, show(level));
}

std::string JudgeTicks(TickMeter& meter) {
    return Judge(budgets::kTick, meter.Quantile(0.99)) +
           Judge(budgets::kAllocations, static_cast<double>(meter.idleAllocations));
}

std::string MeasurePlay(const std::string& level) {
    Shipped shipped;
    PilotedLevel play(shipped.content, level);
    TickMeter meter;
    while (play.Steer()) meter.Tick(play.game());
    return JudgeTicks(meter);
}

/// An element's main spell and its two skills, with every upgrade but those of damage, which would cut a fight short.
std::vector<std::string> Arsenal(int element) {
    std::vector<std::string> keys{"HealthUpgrade=10", "ManaUpgrade=10", fmt::format("AttackType={}", element)};
    for (const int slot : {1, 2}) keys.push_back(fmt::format("AddSpellEquip_{}={}", slot, 2 * element + slot));
    for (int i = 1; i <= static_cast<int>(SpellUpgrade::Wind3); ++i) {
        keys.push_back(fmt::format("MainSpellUpgrade_{}=1", i));
    }
    for (int i = static_cast<int>(Talent::Composure); i <= static_cast<int>(Talent::Steadfast); ++i) {
        keys.push_back(fmt::format("Upgrade_{}=1", i));
    }
    return keys;
}

std::string MeasureSpells(const std::string& level) {
    Shipped shipped;
    TickMeter meter;
    for (int element = 0; element <= static_cast<int>(MainSpell::Wind); ++element) {
        PilotedLevel play(shipped.content, level, Arsenal(element));
        while (play.Steer()) meter.Tick(play.game());
    }
    return JudgeTicks(meter);
}

}  // namespace

Frames PlayInWindow(const std::string& level, bool prepare) {
    Shipped shipped;
    PilotedLevel play(shipped.content, level);
    Window window(play.game(), Window::Kind::Offscreen);
    Frames most;
    for (int tick = 0; play.Steer(); ++tick) {
        play.game().Advance();
        const bool gauged = tick == kTicksToShow || tick == kTicksIntoPlay;
        if (tick % kTicksBetweenFrames != 0 && !gauged) continue;
        const FrameCost cost = window.Draw();
        most.drawCalls = std::max(most.drawCalls, cost.drawCalls);
        window.Present();
        if (!gauged) continue;
        most.overdraw = std::max(most.overdraw, cost.overdraw);
        if (prepare) most.preparation.Take(MeasurePreparation(window));
    }
    return most;
}

void MeasureLevels() {
    for (const char* scene : {"MainMenu", "Hub"}) {
        Measure(std::string("Overdraw/") + scene, [scene] {
            Shipped shipped;
            Game game(shipped.content, {.sound = Mixer::Output::Memory});
            Window window(game, Window::Kind::Offscreen);
            DrawFirstFrame(game, window, scene);
            for (int tick = 0; tick < kTicksToShow; ++tick) game.Advance();
            const float overdraw = window.Draw().overdraw;
            window.Present();
            return Judge(OverdrawBudget(scene), overdraw) + MeasurePreparation(window).Judged();
        });
    }
    const Shipped shipped;
    for (const std::string& scene : shipped.content.settings().scenes) {
        if (!scene.starts_with("Level_")) continue;
        Measure(scene, [scene] {
            const Frames frames = PlayInWindow(scene, true);
            return MeasurePlay(scene) + Judge(budgets::kDrawCalls, frames.drawCalls) +
                   Judge(OverdrawBudget(scene), frames.overdraw) + frames.preparation.Judged() + MeasureLoading(scene);
        });
    }
    for (const char* boss : {"Level_05", "Level_10", "Level_15", "Level_20", "Level_25"}) {
        Measure(std::string("Spells/") + boss, [boss] { return MeasureSpells(boss); });
    }
}

}  // namespace ember
