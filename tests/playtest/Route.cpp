/*
 * Reads a route file into steps, finding the named objects in the scene, and tells for each step
 * where the hero has to go and when it is done. What lies within a step's object decides both: a
 * platform, a chest or a lever is looked for in that order before the fixed place is used. Exits
 * are added after the steps of the file.
 */
#include "playtest/Route.h"

#include <fmt/core.h>

#include "engine/content/Reader.h"
#include "engine/core/Files.h"
#include "engine/physics/Shape.h"
#include "level/ChestScript.h"
#include "level/EndLevelScript.h"
#include "level/LeverScript.h"
#include "level/Platforms.h"
#include "shell/ButtonWorldTrigger.h"

namespace ember::playtest {
namespace {

template <class T>
T* Within(Object* object) {
    T* found = nullptr;
    // The walk cannot stop early, so the first match is kept and later ones are passed over. A
    // null object gives null.
    if (object) object->ForEach([&](const Object& each) { found = found ? found : each.Get<T>(); });
    return found;
}

RouteStep ReadStep(const Node& node, Scene& scene) {
    if (node.kind == Node::Kind::Text) {
        Object* object = scene.root().Find(node.text);
        if (!object) node.Fail("no object at", node.text);
        return {node.text, object->position(), object};
    }
    if (node.kind == Node::Kind::List) {
        if (node.items.size() != 2) node.Fail("a place is", "[x, y]");
        const Vec2 place{ToReal(node.items[0]), ToReal(node.items[1])};
        return {fmt::format("[{}, {}]", place.x, place.y), place};
    }
    node.Allow({"wait"});
    if (!node.Find("wait")) node.Fail("missing key", "wait");
    return {.text = "wait", .wait = ToReal(*node.Find("wait"))};
}

}  // namespace

Vec2 RouteStep::Place() const {
    if (const auto* platform = Within<MovePlatform>(object)) return platform->StartPoint->position();
    if (const auto* chest = Within<ChestScript>(object)) return chest->position();
    if (const auto* lever = Within<LeverScript>(object)) return lever->position();
    // An exit is aimed at by the middle of its shape but at the step's own height: bounds from 480
    // to 520 give x = 500.
    const Shape* exit = object && object->Get<EndLevelScript>() ? object->Get<Shape>() : nullptr;
    return exit ? Vec2{exit->bounds().center().x, place.y} : place;
}

bool RouteStep::IsDone(bool arrived, const Object* ground, float seconds) const {
    if (wait > 0) return seconds >= wait;
    // Riding counts, not arriving: the hero must stand on this platform's own collider.
    if (const auto* platform = Within<MovePlatform>(object)) return platform->PlatformCollider.get() == ground;
    if (const auto* chest = Within<ChestScript>(object)) return chest->Opened;
    if (const auto* lever = Within<LeverScript>(object)) return lever->IsActive;
    // Reaching an exit or a button does not complete its step, so the step stays open while the
    // hero is there.
    return arrived && !Within<EndLevelScript>(object) && !Within<ButtonWorldTrigger>(object);
}

bool RouteStep::IsChest() const { return Within<ChestScript>(object); }

std::string TestFile(std::string_view path) { return TESTS_FOLDER + std::string(path); }

std::vector<RouteStep> ReadRoute(const std::string& path, Scene& scene) {
    std::vector<RouteStep> route;
    // A file that cannot be read counts as an empty list, which leaves only the exit.
    const Node file = Node::Parse(ReadFile(path).value_or("[]"), path);
    for (const Node& node : file.AsList()) route.push_back(ReadStep(node, scene));
    for (const EndLevelScript* exit : scene.FindAll<EndLevelScript>()) {
        if (!exit->Boss) route.push_back({"the exit", exit->position(), exit->object()});
    }
    return route;
}

}  // namespace ember::playtest
