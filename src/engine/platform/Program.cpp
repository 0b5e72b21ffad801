/*
 * Runs a game from start to exit status. `RunProgram` builds the content, the game and its window,
 * loads the first scene and hands over to `Play`, whose loop takes in events, advances the game by
 * the whole ticks that are due and draws the moment in between. Events and the game both end the
 * loop through `device.quit`. Progress is saved after the loop, and also whenever the program
 * loses the foreground.
 */
#include "engine/platform/Program.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/Game.h"
#include "engine/core/Files.h"
#include "engine/platform/Controls.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// What a frame takes beyond this is a stall, and is not caught up on.
constexpr Seconds kLongestFrame{0.1f};
/// Keeps the loop from spinning where presenting doesn't wait for the display.
constexpr Seconds kShortestFrame{1.f / 250};

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string SaveFolder(const char* name) {
    const SdlMemory<char> folder(SDL_GetPrefPath("", name), SDL_free);
    if (!folder) fmt::print(stderr, "{}: progress will not be saved ({})\n", name, SDL_GetError());
    return folder ? folder.get() : "";
}

void Connect(Device& device) {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list leaves the default
    // standing.
    if (locales && locales->language) device.language = locales->language;
    device.openLink = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) fmt::print(stderr, "can't open {} ({})\n", address, SDL_GetError());
    };
}

// A mobile system may end a program in the background without another word, so this is the last
// sure chance to save.
bool GoesToBackground(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_TERMINATING ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

void HandleEvents(Game& game, Window& window, Controls& controls) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        controls.Handle(event);
        if (GoesToBackground(event)) game.store.Save();
        // The textures went with the old device, the atlas's pages among them.
        if (event.type == SDL_RENDER_DEVICE_RESET) window.renderer().DropAtlas();
        if (event.type == SDL_QUIT) game.device.quit = true;
    }
}

void Play(Game& game, Window& window) {
    Controls controls(game.input, window);
    // Starts at 1 so that a tick comes before the first drawing.
    float ticksDue = 1;
    int loadsShown = 0;
    for (auto frameStart = Clock::now(); !game.device.quit;) {
        HandleEvents(game, window, controls);
        for (; ticksDue >= 1 && !game.device.quit; --ticksDue) {
            window.renderer().BeforeTick();
            game.Advance();
        }
        if (std::exchange(loadsShown, game.scenes.loads()) != game.scenes.loads()) {
            game.Advance();  // Nothing is posed, and no camera placed, before a scene's first tick.
        }
        // With 0.25 ticks left over, the game is drawn as it was 0.75 ticks ago. Quitting midway
        // can leave more than 1, which the limit turns into no lag.
        window.Draw(std::max(1 - ticksDue, 0.f));
        window.Present();

        // A frame that took 1 ms sleeps for 3; a longer one than 4 ms gives a negative time, which
        // returns at once.
        std::this_thread::sleep_for(kShortestFrame - (Clock::now() - frameStart));
        const auto lastStart = std::exchange(frameStart, Clock::now());
        ticksDue += std::min<Seconds>(frameStart - lastStart, kLongestFrame).count() / Time::kStep;
    }
}

}  // namespace

// The `try` spans the whole body, so the window and game are already destroyed when the handler
// shows its message.
int RunProgram(const char* name, const Registry& registry) try {
    Content content(registry, InstalledAssets());
    const auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Game game(content, {.seed = seed, .saveFolder = SaveFolder(name), .sound = Mixer::Output::Device});
    Connect(game.device);
    Window window(game, Window::Kind::OnScreen, name);
    game.scenes.Load(0);
    game.scenes.ApplyRequest();
    Play(game, window);
    game.store.Save();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, name, error.what(), nullptr);
    return EXIT_FAILURE;
}

}  // namespace ember
