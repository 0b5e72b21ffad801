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
    return Judge("load ms", first, 400) + Judge("restart ms", show(level), 30);
}

std::string JudgeTicks(TickMeter& meter) {
    return Judge("tick p99 ms", meter.Quantile(0.99), 0.5) +
           Judge("allocations", static_cast<double>(meter.idleAllocations), 0);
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

void WorstOverdraw::Take(float measured, const std::string& where) {
    if (measured > overdraw) *this = {measured, where};
}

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
    worstOverdraw.Take(most.overdraw, level);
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
            worstOverdraw.Take(overdraw, scene);
            return Judge("overdraw", overdraw, 2) + MeasurePreparation(window).Judged();
        });
    }
    const Shipped shipped;
    for (const std::string& scene : shipped.content.settings().scenes) {
        if (!scene.starts_with("Level_")) continue;
        Measure(scene, [scene] {
            const Frames frames = PlayInWindow(scene, true);
            return MeasurePlay(scene) + Judge("draw calls", frames.drawCalls, 40) +
                   Judge("overdraw", frames.overdraw, 2) + frames.preparation.Judged() + MeasureLoading(scene);
        });
    }
    for (const char* boss : {"Level_05", "Level_10", "Level_15", "Level_20", "Level_25"}) {
        Measure(std::string("Spells/") + boss, [boss] { return MeasureSpells(boss); });
    }
    Measure("Overdraw", [] {
        return Judge("worst overdraw", worstOverdraw.overdraw, 2) + fmt::format("in {} ", worstOverdraw.scene);
    });
}

}  // namespace ember
