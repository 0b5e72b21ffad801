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

/// The folder of the route files, each named after its scene.
std::string RoutesFolder();
inline std::string RouteFile(const std::string& scene) { return RoutesFolder() + scene + ".yaml"; }

/// The steps of a route file, if there is one, and then the scene's exit. Anything wrong is a `ContentError`.
std::vector<RouteStep> ReadRoute(const std::string& path, Scene& scene);

/// The store keys, each as "NAME=VALUE", of what a player has typically bought on reaching a level.
std::vector<std::string> TypicalPurchases(int level);

}  // namespace ember::playtest
