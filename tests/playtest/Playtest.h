#pragma once

#include <chrono>
#include <optional>

#include "engine/Game.h"
#include "playtest/Pilot.h"
#include "playtest/Report.h"

namespace ember::playtest {

enum class PilotKind { Idle, Monkey, Auto, Campaign };

/// The most game time that a scene is played for, unless the plan says otherwise.
constexpr int kSceneSeconds = 300;

/// A store key and its value, written "NAME=VALUE", as the plan's keys and the shopping list are.
struct Assignment {
    /// Throws `std::invalid_argument` unless the text is a name, '=' and a number.
    explicit Assignment(std::string_view text);
    /// A real if the value was written with a point, and otherwise an integer.
    void ApplyTo(Store& store) const;

    StoreKey key;
    double value = 0;
    bool real = false;
};

/// The keys, as assignments, of what a player has typically bought on reaching a level.
std::vector<std::string> TypicalPurchases(int level);

/// What to play, and how.
struct Plan {
    /// The first of the list if empty.
    std::string scene;
    PilotKind pilot = PilotKind::Idle;
    uint64_t seed = 0;
    /// Assignments, put into the store first.
    std::vector<std::string> keys;
    /// The most game time to play.
    std::optional<double> seconds;
    /// Where to keep the store; empty to keep it in memory.
    std::string saveFolder;
    Mixer::Output sound = Mixer::Output::None;
};

/// A game without a window, played by a pilot as fast as it goes.
class Playtest final : private Observer {
public:
    /// Loads the plan's scene. Throws on broken content or a malformed key.
    Playtest(Content& content, const Plan& plan);

    /// Lets the pilot act and advances the game by a tick. False once the run is over.
    bool Tick();
    /// Plays what is left of the run.
    Report Play();

    Game& game() { return game_; }
    const Pilot* pilot() const { return pilot_.get(); }

private:
    using Clock = std::chrono::steady_clock;

    void OnStart(std::string_view componentType) override;
    void OnCall(std::string_view label) override;
    void Measure(const std::function<void()>& work);
    void Judge();

    Plan plan_;
    Report report_;
    Clock::time_point began_ = Clock::now();
    std::vector<float> tickMicroseconds_;
    int64_t ticks_ = 0;
    Ref<HeroController> hero_;
    bool dead_ = false;
    Game game_;
    std::unique_ptr<Pilot> pilot_;
};

}  // namespace ember::playtest
