#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace ember::playtest {

/// One entry of a route: a place to stand, an object to use, ride or go to, or a wait.
struct RouteStep {
    /// Where the hero has to go.
    Vec2 Place() const;
    /// For a hero that stands on `ground`, has or hasn't `arrived` at the place, and has been at it for `seconds`.
    bool IsDone(bool arrived, const Object* ground, float seconds) const;
    bool IsChest() const;

    /// As it was written.
    std::string text;
    Vec2 place{};
    Ref<Object> object;
    float wait = 0;
};

/// A file kept with the tests, by its path from the tests' folder.
std::string TestFile(std::string_view path);
/// The folder of the route files, each named after its scene.
inline std::string RoutesFolder() { return TestFile("playtest/routes/"); }
inline std::string RouteFile(const std::string& scene) { return RoutesFolder() + scene + ".yaml"; }

/// The steps of a route file, if there is one, and then the scene's exit. Anything wrong is a `ContentError`.
std::vector<RouteStep> ReadRoute(const std::string& path, Scene& scene);

}  // namespace ember::playtest
