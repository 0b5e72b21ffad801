#pragma once

namespace ember {

/// The game's clock. It moves only when the game is advanced, never by itself.
struct Time {
    /// Seconds in a fixed step, and in a tick of the running program.
    static constexpr float kStep = 1.f / 60;

    /// At 0 frames still run, with a `delta` of 0, and fixed steps do not.
    float scale = 1;
    /// Scaled seconds in this frame; inside a fixed step, `kStep`.
    float delta = 0;
    float unscaledDelta = 0;
};

}  // namespace ember
