/*
 * Drives a whole game from a test, one fixed step at a time. A scene is provided as text or named,
 * made current at once, and then advanced by ticks with input held between them.
 */
#include "Stage.h"

#include "app/Components.h"
#include "engine/core/Files.h"

namespace ember {

Stage::Stage(const Game::Options& options, const std::function<void(Registry&)>& registerMore)
    : content(registry, InstalledAssets()), game(content, options) {
    // Has to be done before a scene is loaded, since scenes name their components through this
    // registry.
    RegisterComponents(registry);
    if (registerMore) registerMore(registry);
}

void Stage::Begin(const std::string& yaml) {
    // Numbered, so that a stage can begin several scenes without two sharing a path.
    const std::string name = "Test_" + std::to_string(++written_);
    content.Provide("scenes/" + name + ".yaml", yaml);
    Load(name);
}

void Stage::Load(const std::string& name) {
    game.scenes.Load(name);
    game.scenes.ApplyRequest();
}

void Stage::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) game.Advance();
}

bool Stage::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first tick and again after the last: time for two ticks gives
    // three checks.
    for (int left = Round(seconds / Time::kStep); !done(); --left) {
        if (left == 0) return false;
        Tick();
    }
    return true;
}

void Stage::Hold(int ticks, const std::function<void(bool down)>& set) {
    set(true);
    Tick(ticks);
    set(false);
    // Lets the game see the release, so a tap of one tick takes two.
    Tick();
}

void Stage::Tap(Key key, int ticks) {
    Hold(ticks, [&](bool down) { game.input.SetKey(key, down); });
}

void Stage::Tap(Pad button, int ticks) {
    Hold(ticks, [&](bool down) { game.input.SetPadButton(0, button, down); });
}

void Stage::Tap(const Object& widget, int ticks) {
    Hold(ticks, [this, at = Vec2(widget.position())](bool down) { game.input.SetFinger(0, at, down); });
}

Object& Stage::Spawn(std::string_view templateName, Vec2 position) {
    return game.scene().Spawn(content.LoadTemplate(templateName), Flat(position));
}

Object& Stage::At(std::string_view path) const {
    Object* object = game.scene().root().Find(path);
    return object ? *object : throw std::runtime_error("no object at " + std::string(path));
}

int Stage::Count(std::string_view name) const {
    int count = 0;
    game.scene().root().ForEach([&](const Object& object) { count += object.name() == name; });
    return count;
}

}  // namespace ember
