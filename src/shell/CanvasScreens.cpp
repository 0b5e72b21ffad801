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
    type.Field("PauseObj", &Self::PauseObj);
    type.Field("ContinueButton", &Self::ContinueButton);
    type.Field("ContinueButtonInLevel", &Self::ContinueButtonInLevel);
    type.Field("RestartButton", &Self::RestartButton);
    type.Field("SettingsButton", &Self::SettingsButton);
    type.Field("SettingsButtonInLevel", &Self::SettingsButtonInLevel);
    type.Field("QuitToMenuButton", &Self::QuitToMenuButton);
    type.Field("ExitLevelButton", &Self::ExitLevelButton);
    type.Field("QuitGameButton", &Self::QuitGameButton);
    type.Field("QuitGameButtonInLevel", &Self::QuitGameButtonInLevel);
    type.Field("SelectLevelBackButton", &Self::SelectLevelBackButton);
    type.Field("SelectLevelBackGameButton", &Self::SelectLevelBackGameButton);
    type.Operation("PAUSE", &Self::PAUSE);
    type.Operation("PAUSE_OFF", &Self::PAUSE_OFF);
    type.Operation("INTERFACE_OPEN", &Self::INTERFACE_OPEN);
    type.Operation("INTERFACE_CLOSE", &Self::INTERFACE_CLOSE);
    type.Operation("START_INTERFACE", &Self::START_INTERFACE);
    type.Operation("TIME_SCALE", &Self::TIME_SCALE);
    type.Operation("NEW_GAME", &Self::NEW_GAME);
    type.Operation("RESTART", &Self::RESTART);
    type.Operation("QUIT_TO_MENU", &Self::QUIT_TO_MENU);
    type.Operation("EXIT_LEVEL", &Self::EXIT_LEVEL);
    type.Operation("LOAD_LEVEL", &Self::LOAD_LEVEL);
    type.Operation("QUIT_GAME", &Self::QUIT_GAME);
    type.Operation("MORE_GAMES", &Self::MORE_GAMES);
}

void CanvasScript::PAUSE() {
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
    INTERFACE_CLOSE(PauseObj);
    SettingsObj->SetActive(false);
    mixer().Set("MusicEQ", 1);
    SET_NEXT_SELECT_BUTTON(nullptr);
}

void CanvasScript::INTERFACE_OPEN(Object* interfaceObj) {
    if (hero->isHeroControl) ShowScreen(*interfaceObj, true);
}

void CanvasScript::INTERFACE_CLOSE(Object* interfaceObj) {
    ShowScreen(*interfaceObj, false);
    CancelOff = true;
}

void CanvasScript::ShowScreen(Object& screen, bool shown) {
    hero->isHeroControl = !shown;
    time().scale = shown ? 0 : 1;
    SoundPlay(ButtonClickSound);
    screen.SetActive(shown);
    mixer().Set("GameSoundPitch", shown ? 0 : 1);
    mixer().Set("GameSoundVolume", shown ? kSilence : SavedVolume(keys::kSoundVolume));
}

void CanvasScript::START_INTERFACE() {
    if (!InHub()) return;
    HeroControlObj->SetActive(true);
    hero->isHeroControl = true;
}

void CanvasScript::TIME_SCALE(float timeSc) { time().scale = timeSc; }

void CanvasScript::NEW_GAME() {
    store().DeleteAll();
    store().Save();
}

void CanvasScript::RESTART() { scenes().Load(scenes().name()); }
void CanvasScript::QUIT_TO_MENU() { scenes().Load(kMenuScene); }
void CanvasScript::EXIT_LEVEL() { scenes().Load(kHubScene); }
void CanvasScript::LOAD_LEVEL(int levelNumber) { scenes().Load(kHubScene + levelNumber); }
void CanvasScript::QUIT_GAME() { device().quit = true; }
void CanvasScript::MORE_GAMES() { device().openLink(kMoreGamesAddress); }

}  // namespace ember
