#pragma once

#include "engine/render/Renderer.h"

namespace ember {

/// A window that shows a game at 16 by 9, between black bars if its own shape is another.
class Window {
public:
    /// An offscreen one needs no display and draws the same pixels.
    enum class Kind { OnScreen, Offscreen };
    static constexpr Pixels kFirstSize{1280, 720};

    /// Throws if there is no display or nothing to draw with.
    Window(const Game& game, Kind kind, const char* title = "");

    /// Draws the game as it was `lag` ticks ago.
    FrameCost Draw(float lag = 0);
    /// The frame that has been drawn and not yet presented, without the bars.
    Bitmap Read() const;
    /// Shows the frame, waiting for the display if the driver can.
    void Present();

    /// Where a point of the window, from (0, 0) at its top left to (1, 1), is on the screen canvas.
    Vec2 ToCanvas(Vec2 fraction) const;
    /// In the units in which the mouse is reported, which on a dense display are not pixels.
    Vec2 size() const;
    Renderer& renderer() { return renderer_; }

private:
    /// SDL's video, from before the window is made until after it has gone.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Pixels OutputSize() const;
    Pixels ViewSize() const;
    /// Where a view of that size is drawn in the window, in its pixels from the top left.
    Pixels ViewCorner(Pixels view) const;

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> device_;
    /// The driver's function that waits for what has been drawn, as SDL hands it over. Swapping a display's buffers
    /// does that, but an offscreen surface's swap does nothing, and the driver would then gather frame after frame.
    void* finish_ = nullptr;
    Renderer renderer_;
};

}  // namespace ember
