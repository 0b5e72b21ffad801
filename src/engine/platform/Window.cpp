#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/ui/Canvas.h"

namespace ember {
namespace {

constexpr Pixels kSmallestSize{320, 180};
#ifdef __GLIBC__
/// A software graphics driver starts a thread for each core, and glibc gives each thread that allocates an arena of
/// its own, which keeps what it once held: over a tour of every scene that came to some 2 MB of the peak. Two are
/// enough for the drawings rasterised while a scene loads, whose large bitmaps are kept outside the arenas anyway.
constexpr int kArenas = 2;
#endif
// iOS has no desktop OpenGL, and there its header declares nothing; the driver's functions take the plain convention.
#ifndef APIENTRY
#define APIENTRY
#endif
/// The driver's `glFinish`, called as the desktop OpenGL header declares its functions.
using GlFinish = void(APIENTRY*)();
/// The software driver shades in blocks of this many pixels a side.
constexpr int kBlock = 4;

Owned<SDL_Window> Open(const char* title) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Window::kFirstSize.x,
                         Window::kFirstSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    return Own(window, SDL_DestroyWindow, "can't open a window");
}

Owned<SDL_Renderer> OpenDevice(SDL_Window& window) {
    // Without a graphics card, the software driver shades the same pixels for about a sixth less through desktop OpenGL
    // than through OpenGL ES. Where there is no desktop OpenGL, the next driver that works is taken: OpenGL ES on
    // Android, Metal on Apple systems. Its renderer builds all its shader programs as it starts, which would cost 4 MB;
    // its fixed pipeline draws the same.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer,
               "can't draw in the window");
}

}  // namespace

Window::Video::Video(Kind kind) {
#ifdef __GLIBC__
    // Before the driver starts its threads, and only if the user hasn't chosen a number, which then stands.
    static const bool capped = std::getenv("MALLOC_ARENA_MAX") || mallopt(M_ARENA_MAX, kArenas);
    (void)capped;
#endif
    constexpr const char* kNoDisplay = "there is no display to open a window on; start the game from a desktop";
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool must stay as easy to interrupt as it was.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailInSdl(kNoDisplay);
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Game& game, Kind kind, const char* title)
    : video_(kind), window_(Open(title)), device_(OpenDevice(*window_)), renderer_(*device_, game) {
    if (kind == Kind::Offscreen) finish_ = SDL_GL_GetProcAddress("glFinish");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(window_.get());
}

FrameCost Window::Draw(float lag) {
    const Pixels view = ViewSize(), corner = ViewCorner(view);
    const SDL_Rect viewport{corner.x, corner.y, view.x, view.y};
    SDL_RenderSetViewport(device_.get(), &viewport);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
    return renderer_.Draw(view, lag);
}

Bitmap Window::Read() const {
    Bitmap frame(ViewSize());
    if (SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.size.x * sizeof(Rgba)) != 0) {
        FailInSdl("can't read the frame");
    }
    return frame;
}

void Window::Present() {
    SDL_RenderPresent(device_.get());
    if (finish_) reinterpret_cast<GlFinish>(finish_)();
}

Vec2 Window::ToCanvas(Vec2 fraction) const {
    const Pixels view = ViewSize();
    const Vec2 inView = (fraction * Vec2(OutputSize()) - Vec2(ViewCorner(view))) / Vec2(view);
    return Vec2{inView.x - 0.5f, 0.5f - inView.y} * Canvas::kSize;
}

Vec2 Window::size() const {
    Pixels size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Pixels Window::OutputSize() const {
    Pixels size;
    SDL_GetRendererOutputSize(device_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Pixels Window::ViewSize() const {
    const Vec2 room = Vec2(OutputSize()) / Canvas::kSize;
    return glm::round(Canvas::kSize * std::min(room.x, room.y));
}

// Centred, but for up to 3 pixels up and to the left: the renderer's squares lie on the driver's blocks only if the
// view's corner does.
Pixels Window::ViewCorner(Pixels view) const { return (OutputSize() - view) / 2 / kBlock * kBlock; }

}  // namespace ember
