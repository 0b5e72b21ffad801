#pragma once

#include "Stage.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Body.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"

namespace ember {

/// The shipped hero, standing at (0, 0) on a floor that reaches 1000 either way, under the player's control.
class HeroStage : public Stage {
public:
    using Stage::Stage;

    /// `children` are more objects of the scene, a line each, with no indentation. Fill `game.store` first.
    void Play(std::string_view children = {}) {
        BeginRunIn(children);
        Place({});
        RunUntil([this] { return hero().isHeroControl; }, 1);
    }
    /// The same scene, at its first instant.
    void BeginRunIn(std::string_view children = {}) {
        Begin(
            "from: play\nchildren:\n  Floor: {tag: Ground, layer: Ground, Collider: {size: [2000, 20], offset: [0, "
            "-10]}}" +
            Indented(children));
        FindHero();
    }
    /// For a scene that was begun in another way.
    void FindHero() { hero_ = The<HeroController>(); }
    void Place(Vec2 feet) { hero().object().SetPosition(Flat(feet)); }

    HeroController& hero() const { return *hero_; }
    HeroStats& stats() const { return *hero().HS; }
    Vec2 feet() const { return hero().position(); }
    /// The name of the hero's clip.
    std::string_view clip() const { return hero().Anim->state(); }

protected:
    /// Each line on a new line, one level in.
    static std::string Indented(std::string_view lines) {
        std::string indented = "\n  ";
        for (const char letter : lines) indented += letter == '\n' ? "\n  " : std::string(1, letter);
        return indented;
    }

private:
    Ref<HeroController> hero_;
};

}  // namespace ember
