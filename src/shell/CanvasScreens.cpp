/*
 * Opens and closes the canvas's screens and carries out the menu commands that change scene, clear
 * the store or quit. The pause menu and the other interfaces go through ShowScreen, which takes
 * control from the hero, stops time and silences the game's sounds, or gives all of this back. The
 * pause methods add GameOnPause, the music's setting and the selection.
 */
#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "hero/HeroController.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

constexpr int kMenuScene = 0;
constexpr int kHubScene = 1;
constexpr float kPausedMusicEq = 0.4f;
constexpr const char* kMoreGamesAddress = "https://example.com/emberwake/more-games";

}  // namespace

void CanvasScript::DescribeScreens(Description& type) {
    using Self = CanvasScript;
    type.Fields("PauseObj", &Self::PauseObj, "ContinueButton", &Self::ContinueButton, "ContinueButtonInLevel",
                &Self::ContinueButtonInLevel, "RestartButton", &Self::RestartButton, "SettingsButton",
                &Self::SettingsButton, "SettingsButtonInLevel", &Self::SettingsButtonInLevel, "QuitToMenuButton",
                &Self::QuitToMenuButton, "ExitLevelButton", &Self::ExitLevelButton, "QuitGameButton",
                &Self::QuitGameButton, "QuitGameButtonInLevel", &Self::QuitGameButtonInLevel, "SelectLevelBackButton",
                &Self::SelectLevelBackButton, "SelectLevelBackGameButton", &Self::SelectLevelBackGameButton);
    type.Operations("PAUSE", &Self::PAUSE, "PAUSE_OFF", &Self::PAUSE_OFF, "INTERFACE_OPEN", &Self::INTERFACE_OPEN,
                    "INTERFACE_CLOSE", &Self::INTERFACE_CLOSE, "START_INTERFACE", &Self::START_INTERFACE, "TIME_SCALE",
                    &Self::TIME_SCALE, "NEW_GAME", &Self::NEW_GAME, "RESTART", &Self::RESTART, "QUIT_TO_MENU",
                    &Self::QUIT_TO_MENU, "EXIT_LEVEL", &Self::EXIT_LEVEL, "LOAD_LEVEL", &Self::LOAD_LEVEL, "QUIT_GAME",
                    &Self::QUIT_GAME, "MORE_GAMES", &Self::MORE_GAMES);
}

void CanvasScript::PAUSE() {
    // Control is also gone while another interface is open, since ShowScreen takes it, so the
    // pause menu can't open over one.
    if (GameOnPause || !hero->isHeroControl || CancelOff) return;
    GameOnPause = CancelOff = true;
    ShowScreen(*PauseObj, true);
    mixer().Set("MusicEQ", kPausedMusicEq);
    SET_NEXT_SELECT_BUTTON(InHub() ? ContinueButton : ContinueButtonInLevel);
}

void CanvasScript::PAUSE_OFF() {
    if (!GameOnPause || CancelOff) return;
    hero->JUMPCD();
    GameOnPause = false;
    // This also raises CancelOff, so the press that closed the menu can't open it again while
    // held.
    INTERFACE_CLOSE(PauseObj);
    // The settings panel is switched off separately, as closing PauseObj doesn't go through it.
    SettingsObj->SetActive(false);
    mixer().Set("MusicEQ", 1);
    // Clears the remembered widget as well, so that navigation doesn't begin on a closed menu's
    // button during play.
    SET_NEXT_SELECT_BUTTON(nullptr);
}

void CanvasScript::INTERFACE_OPEN(Object* interfaceObj) {
    // Opening takes control away, so a second interface is refused until the first one is closed.
    if (hero->isHeroControl) ShowScreen(*interfaceObj, true);
}

void CanvasScript::INTERFACE_CLOSE(Object* interfaceObj) {
    ShowScreen(*interfaceObj, false);
    CancelOff = true;
}

void CanvasScript::ShowScreen(Object& screen, bool shown) {
    hero->isHeroControl = !shown;
    // Resuming sets the scale to 1, not to a value that TIME_SCALE gave earlier.
    time().scale = shown ? 0 : 1;
    SoundPlay(ButtonClickSound);
    screen.SetActive(shown);
    mixer().Set("GameSoundPitch", shown ? 0 : 1);
    // The volume is read from the store again on resuming, so a change made behind the screen
    // takes effect.
    mixer().Set("GameSoundVolume", shown ? kSilence : SavedVolume(keys::kSoundVolume));
}

void CanvasScript::START_INTERFACE() {
    if (!InHub()) return;
    HeroControlObj->SetActive(true);
    hero->isHeroControl = true;
}

void CanvasScript::TIME_SCALE(float timeSc) { time().scale = timeSc; }

void CanvasScript::NEW_GAME() {
    // LoadSettings gives the volumes, the button size and the language their defaults again when a
    // canvas next starts.
    store().DeleteAll();
    store().Save();
}

void CanvasScript::RESTART() { scenes().Load(scenes().name()); }
void CanvasScript::QUIT_TO_MENU() { scenes().Load(kMenuScene); }
void CanvasScript::EXIT_LEVEL() { scenes().Load(kHubScene); }
// The levels must follow the hub directly in the scene order: level 1 is scene 2 and level 3 is
// scene 4.
void CanvasScript::LOAD_LEVEL(int levelNumber) { scenes().Load(kHubScene + levelNumber); }
void CanvasScript::QUIT_GAME() { device().quit = true; }
void CanvasScript::MORE_GAMES() { device().openLink(kMoreGamesAddress); }

}  // namespace ember
