#include "playtest/Monkey.h"

#include <fmt/core.h>

#include "engine/physics/Shape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "hero/HeroController.h"

namespace ember::playtest {
namespace {

/// The box around a scene's ground, with room above it for any jump.
Box LevelBounds(const Scene& scene) {
    constexpr float kHeadroom = 400;
    Box level{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Collider* collider : scene.FindAll<Collider>()) {
        if (!collider->object().Is("Ground")) continue;
        level = {glm::min(level.min, collider->bounds().min), glm::max(level.max, collider->bounds().max)};
    }
    level.max.y += kHeadroom;
    return level;
}

}  // namespace

void Monkey::Act() {
    Inspect();
    if (OneIn(4)) Press();
    if (OneIn(20)) Touch();
    // Soon out of a menu again, as a rule, so that most of its time is spent in play.
    if (game_.time.scale == 0 && OneIn(10)) game_.input.SetKey(Key::Escape, OneIn(2));
    if (game_.time.scale == 0 && OneIn(10)) game_.input.ReleasePad(0);
    if (OneIn(3000)) game_.input.ReleaseAll();
}

void Monkey::Press() {
    Input& input = game_.input;
    const auto key = static_cast<Key>(random_.Integer(0, static_cast<int>(Key::Other) + 1));
    const auto button = static_cast<Pad>(random_.Integer(0, static_cast<int>(Pad::Down) + 1));
    // Left to even chances it would spend its time in the pause menu, and never get far from the start.
    if (key != Key::Escape || OneIn(8)) input.SetKey(key, OneIn(key == Key::Left || key == Key::A ? 8 : 3));
    if (button != Pad::Start || OneIn(8)) input.SetPadButton(OneIn(8), button, OneIn(3));
    if (OneIn(10)) input.SetPadStick(0, {random_.Real(-1, 2), random_.Real(-1, 1)});
}

void Monkey::Touch() {
    const int finger = random_.Integer(0, 3);
    const Vec2 spot = Spot();
    game_.input.SetFinger(finger, spot, OneIn(2));
    if (OneIn(2)) game_.input.SetFinger(finger, spot, false);
    if (OneIn(4)) {
        game_.input.MoveMouse(Spot());
        game_.input.SetMouseButton(random_.Integer(0, 3), OneIn(2));
    }
}

/// Mostly on a widget, since most of the screen is empty.
Vec2 Monkey::Spot() {
    std::vector<Widget*> widgets = game_.scene().FindAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !widget->live(); });
    if (widgets.empty() || OneIn(4)) return Canvas::kSize * Vec2{random_.Real(-0.5f, 0.5f), random_.Real(-0.5f, 0.5f)};
    return widgets[random_.Integer(0, static_cast<int>(widgets.size()))]->position();
}

void Monkey::Inspect() {
    if (sceneLoads_ != game_.scenes.loads()) level_ = LevelBounds(game_.scene());
    sceneLoads_ = game_.scenes.loads();
    game_.scene().root().ForEach([this](const Object& object) {
        const Vec3 at = object.position();
        // The run-out goes on for as long as the end screen shows.
        const auto* hero = object.Is("Hero") ? object.Get<HeroController>() : nullptr;
        const bool lost = hero && !hero->EndRun && !level_.Contains(at);
        if (!lost && std::isfinite(at.x + at.y + at.z)) return;
        throw std::runtime_error(
            fmt::format("{}: '{}' is outside the level, at ({}, {})", game_.scenes.name(), object.name(), at.x, at.y));
    });
}

}  // namespace ember::playtest
