#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/Game.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A game without a window, on the shipped content: load a scene, press things, let time pass, look.
class Stage {
public:
    /// `registerMore` adds a test's own components.
    explicit Stage(const Game::Options& options = {}, const std::function<void(Registry&)>& registerMore = {});

    /// Starts a scene that is written in place. Fill `game.store` first.
    void Begin(const std::string& yaml);
    /// Starts a shipped scene.
    void Load(const std::string& name);

    void Tick(int ticks = 1);
    void Run(float seconds) { Tick(Round(seconds / Time::kStep)); }
    /// Ticks until `done` holds; false if it doesn't within `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);
    /// Presses, holds and releases.
    void Tap(Key key, int ticks = 1);
    void Tap(Pad button, int ticks = 1);
    /// With a finger, on an object of the screen canvas.
    void Tap(const Object& widget, int ticks = 1);

    Object& Spawn(std::string_view templateName, Vec2 position = {});
    /// The object that is at a path now; throws if there is none.
    Object& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        T* component = At(path).Get<T>();
        return component ? *component : throw std::runtime_error("wrong component at " + std::string(path));
    }
    template <class T>
    std::vector<T*> All() const {
        return game.scene().FindAll<T>();
    }
    /// The first component of a type; throws if there is none.
    template <class T>
    T& The() const {
        return *All<T>().at(0);
    }
    /// How many objects have a name. A spawned one is named after its template: "hero/fireball".
    int Count(std::string_view name) const;

    Registry registry;
    Content content;
    Game game;

private:
    void Hold(int ticks, const std::function<void(bool down)>& set);

    int written_ = 0;
};

}  // namespace ember
