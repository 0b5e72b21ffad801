#pragma once

#include <string>

#include "engine/render/Batch.h"

namespace ember {

class Game;

/// Draws the running scene into a PNG file of 1280 by 720, with no need of a display.
FrameCost Screenshot(const Game& game, const std::string& path);

}  // namespace ember
