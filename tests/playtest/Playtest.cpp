/*
 * Plays a game under a pilot and gathers what came of it in a report. The constructor fills the
 * store, loads the scene and picks the pilot; each tick then judges the state so far, lets the
 * pilot act and times the advance. Judging comes first, so an outcome found there ends the run
 * before another tick is played. Meanwhile the game calls back as an observer, which fills in the
 * components and events.
 */
#include "playtest/Playtest.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/core/Files.h"
#include "hero/HeroStats.h"
#include "playtest/AutoPilot.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Route.h"

namespace ember::playtest {
namespace {

Report::Spread SpreadOf(std::vector<float> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // With 200 samples these are places 100 and 198 and the last; neither index can reach the
    // size.
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back()};
}

/// Every object's name, flag and place, and how far the random stream has got.
std::string StateHash(const Game& game) {
    // Draws from a copy, so that hashing does not move the game's own random stream on.
    Name hash = Name(game.scenes.name()) + Random(game.random).Integer(0, 1 << 30);
    game.scene().root().ForEach([&](const Object& object) {
        // The raw bytes, so that a difference in the last bit of a coordinate changes the hash.
        const auto place = std::bit_cast<std::array<char, sizeof(Vec3)>>(object.position());
        hash = hash + object.name() + object.active() + std::string_view(place.data(), place.size());
    });
    return fmt::format("{:016x}", hash.hash());
}

}  // namespace

Assignment::Assignment(std::string_view text) : key(text.substr(0, text.find('='))) {
    const size_t equals = text.find('=');
    // Without '=' the number is empty, which from_chars rejects, so the check below covers that
    // case too.
    const std::string_view number = equals == text.npos ? "" : text.substr(equals + 1);
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    if (equals == 0 || error != std::errc() || end != number.end()) {
        throw std::invalid_argument(fmt::format("a key is NAME=NUMBER, not '{}'", text));
    }
    real = number.find('.') != number.npos;
}

void Assignment::ApplyTo(Store& store) const {
    real ? store.SetReal(key, static_cast<float>(value)) : store.SetInteger(key, static_cast<int>(value));
}

std::vector<std::string> TypicalPurchases(int level) {
    std::vector<std::string> keys;
    std::istringstream lines(ReadFile(TestFile("playtest/purchases.txt")).value());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int from = 0;
        // Lines add up: at level 11 those that start with 3 and 11 both count, one with 12 does
        // not. A line that does not start with a number is skipped.
        if (words >> from && from <= level) keys.insert(keys.end(), std::istream_iterator<std::string>(words), {});
    }
    return keys;
}

Playtest::Playtest(Content& content, const Plan& plan)
    : plan_(plan), game_(content, {.seed = plan.seed, .saveFolder = plan.saveFolder, .sound = plan.sound}) {
    for (const std::string& key : plan.keys) Assignment(key).ApplyTo(game_.store);
    // Set before the scene is loaded, so that components that start with it are reported.
    game_.observer = this;
    plan.scene.empty() ? game_.scenes.Load(0) : game_.scenes.Load(plan.scene);
    Measure([this] { game_.scenes.ApplyRequest(); });
    if (plan.pilot == PilotKind::Monkey) pilot_ = std::make_unique<Monkey>(game_, plan.seed);
    if (plan.pilot == PilotKind::Campaign) pilot_ = std::make_unique<Campaign>(game_);
    // In a scene without a hero there is no auto pilot, and the run idles until its time is up.
    if (plan.pilot == PilotKind::Auto && hero_) {
        pilot_ = std::make_unique<AutoPilot>(game_);
    }
}

bool Playtest::Tick() {
    Judge();
    if (!report_.outcome.empty()) return false;
    if (pilot_) pilot_->Act();
    Measure([this] { game_.Advance(); });
    ++ticks_;
    return true;
}

Report Playtest::Play() {
    while (Tick()) continue;
    report_.wallSeconds = std::chrono::duration<double>(Clock::now() - began_).count();
    report_.tickMicroseconds = SpreadOf(tickMicroseconds_);
    report_.state = StateHash(game_);
    return report_;
}

void Playtest::Measure(const std::function<void()>& work) {
    const int loads = game_.scenes.loads();
    const Clock::time_point start = Clock::now();
    work();
    const float microseconds = std::chrono::duration<float, std::micro>(Clock::now() - start).count();
    // Work that loaded a scene counts as a load and stays out of the tick times. The hero is then
    // looked up again, as the old one belonged to the scene before.
    if (game_.scenes.loads() == loads) return tickMicroseconds_.push_back(microseconds);
    report_.loadMilliseconds = std::max(report_.loadMilliseconds, microseconds / 1000.);
    hero_ = FindHero(game_.scene());
}

void Playtest::Judge() {
    report_.gameSeconds = static_cast<double>(ticks_) / kSecond;
    report_.peakObjects = std::max(report_.peakObjects, game_.scene().objectCount());
    const bool campaign = plan_.pilot == PilotKind::Campaign;
    const bool late = report_.gameSeconds >= plan_.seconds.value_or(campaign ? INFINITY : kSceneSeconds);
    const bool over = late || (pilot_ && pilot_->GaveUp());
    // Provisional: a death or a win in the same tick overwrites it below.
    if (over) report_.outcome = "timeout";
    if (!hero_) return;
    report_.gold = hero_->HS->Gold;
    // Counts only the change from alive to dead, so a hero that lies dead for 100 ticks adds one.
    report_.deaths += !std::exchange(dead_, hero_->Dead) && hero_->Dead;
    if (plan_.pilot == PilotKind::Monkey) return;
    // A campaign plays on after a death, which becomes its outcome only if the run is over anyway.
    if (hero_->Dead && (over || !campaign)) report_.outcome = "died";
    if (campaign ? HasWonTheGame(*hero_) : HasWon(*hero_)) report_.outcome = "finished";
}

// Each looks before it adds, for adding makes a string even of a name that is there, and the calls come in ticks.
void Playtest::OnStart(std::string_view componentType) {
    if (!report_.components.contains(componentType)) report_.components.emplace(componentType);
}

void Playtest::OnCall(std::string_view label) {
    auto event = report_.events.find(label);
    if (event == report_.events.end()) event = report_.events.emplace(label, 0).first;
    ++event->second;
}

}  // namespace ember::playtest
