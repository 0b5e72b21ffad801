#pragma once

#include <string>

namespace ember {

class Game;

/// Draws the running scene into a PNG file of 1280 by 720, with no need of a display. Returns the draw calls it took.
int Screenshot(const Game& game, const std::string& path);

}  // namespace ember
