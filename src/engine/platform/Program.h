#pragma once

namespace ember {

class Registry;

/// Plays the installed content in a window, from its first scene until the player quits, and returns the exit status.
/// `name` is the window's title and the folder of the saved game.
int RunProgram(const char* name, const Registry& registry);

}  // namespace ember
