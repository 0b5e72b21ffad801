#pragma once

#include "HeroStage.h"

namespace ember {

/// The hero in level 1, as a test lays it out: in the mine, with 50 gold to a chest and traps that do 10 damage.
class LevelStage : public HeroStage {
public:
    using HeroStage::HeroStage;

    /// Runs the hero in to (0, 0), on a floor that leads to an exit at 900. `children` are as for `HeroStage::Play`.
    void Play(std::string_view children, const std::string& chests = "[]") {
        Start("from: level/level\nexit: [900, 0]\nchests: " + chests,
              "Floor: {from: level/ground, at: [-220, 0], size: [1300, 40]}\n" + std::string(children));
    }
    /// The same for any kind of level.
    void Start(const std::string& head, std::string_view children) {
        content.Provide("scenes/Level_01.yaml",
                        head + "\nparams: {world: mine, gold: 50, damage: 10}\nchildren:" + Indented(children));
        Restart();
    }
    void Restart() {
        Load("Level_01");
        FindHero();
        RunUntil([this] { return !hero().StartRun; });
    }

    /// Runs until the hero is at `x`, to its right; false if that takes too long.
    bool RunTo(float x, float seconds = 10) {
        game.input.SetKey(Key::Right, true);
        const bool arrived = RunUntil([&] { return feet().x >= x; }, seconds);
        game.input.SetKey(Key::Right, false);
        return arrived;
    }
    /// Presses the button of the chest or lever that stands at a place.
    void Use(Vec2 place) {
        Place(place);
        Run(0.5f);
        Tap(Key::Enter);
        Run(1);
    }
    bool Hurt() const { return stats().health < stats().maxHealth; }
    bool Riding() const { return hero().object().parent() != &game.scene().root(); }
};

/// For a test that needs only one stage.
class LevelTest : public testing::Test, public LevelStage {
protected:
    using Stage::Run;
};

}  // namespace ember
