#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class HeroController;
class Image;
class Label;
class ShopItem;
class Slider;
class StoreKey;

/// Runs a scene's screen canvas: applies the saved settings, leads others to the widgets of the HUD, and offers what
/// the menus' buttons do. The main menu has no hero and no HUD, so it sets only the links of the settings.
class CanvasScript final : public Component {
public:
    static constexpr int kMainSpells = 4;

    static void Describe(Description& type);
    void OnLoad(Reader& reader) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Plays an interface sound, which a pause doesn't stop.
    void SoundPlay(const Sound* sound);
    /// Tells the player that an action was refused for want of mana.
    void ManaLow();
    /// 1 is fire, 2 ice, 3 lightning and 4 wind. Any other number does nothing.
    void MAIN_SPELL_EQUIP(int number);
    void ALL_PRICE_CHECK();
    /// The widget that Submit would press, or null.
    Object* selected() const;

    // Pause, panels and scenes: CanvasScreens.cpp
    void PAUSE();
    void PAUSE_OFF();
    void INTERFACE_OPEN(Object* interfaceObj);
    void INTERFACE_CLOSE(Object* interfaceObj);
    /// Hands the hero to the player, in the hub only.
    void START_INTERFACE();
    void TIME_SCALE(float timeSc);
    /// Forgets everything, the settings too. The running scene stays as it is.
    void NEW_GAME();
    void RESTART();
    void QUIT_TO_MENU();
    void EXIT_LEVEL();
    void LOAD_LEVEL(int levelNumber);
    void QUIT_GAME();
    void MORE_GAMES();

    // Settings: CanvasSettings.cpp
    void SOUND_CHANGE();
    void MUSIC_CHANGE();
    void DIFFICULTY_LEVEL(int level);
    /// Labels that have started keep their language.
    void CHANGE_LANGUAGE(int language);
    void LARGE_BUTTONS();
    void DRAG_BUTTON(Object* button);
    void BUTTON_POSITION_SAVE();
    void BUTTON_POSITION_CANCEL();
    void BUTTON_POSITION_RESET();

    // Keyboard and gamepad: CanvasNavigation.cpp
    /// Names the widget to select, now or when navigation begins. Null clears the selection.
    void SET_NEXT_SELECT_BUTTON(Object* button);
    void SET_NEXT_SELECT_BUTTON_NULL() { SET_NEXT_SELECT_BUTTON(nullptr); }
    void SET_NEXT_SETTINGS_SELECT_BUTTON();
    void SET_SELECT_LEVEL_END_LEVEL() { SET_NEXT_SELECT_BUTTON(SelectLevelInEndLevel); }
    void SET_SELECT_LEVEL_GAME_OVER() { SET_NEXT_SELECT_BUTTON(SelectLevelInGameOver); }
    /// Returns from the level select to the screen that opened it.
    void SET_NEXT_SELECT_LEVEL_BUTTON();
    void BACK_BUTTON_IN_SELECT_LEVEL();

    bool InMenu = false;
    Ref<HeroController> hero;
    const Sound* ButtonClickSound = nullptr;
    const Sound* BuySound = nullptr;
    const Sound* VictorySound = nullptr;
    std::vector<Ref<Object>> Hints;
    std::vector<Ref<ShopItem>> AllShopScripts;

    // The HUD. Its arrays are by main spell or by skill slot, counted from 0.
    Ref<Object> HeroControlObj, ChestBar, BossHealthBar;
    Ref<Button> PlatformDownButton, HealButton;
    Ref<Label> HealNumberText;
    Ref<Image> HealButtonIcon;
    Color DefaultColor, HealButtonIconDisableColor;
    const Template* ManaBarLow = nullptr;
    Ref<Object> ManaBarLowParent;
    const Sound* ManaBarLowSound = nullptr;
    std::array<Ref<Image>, 2> AddSpellIcon, AddSpellCooldownImage;
    Ref<Image> MainSpellIconObj;
    std::array<const Picture*, kMainSpells> MainSpellIcon{};
    std::array<Ref<Button>, kMainSpells> MainSpellEquipButton;
    std::array<Ref<Object>, kMainSpells> MainSpellEffect_R, MainSpellEffect_L, ElementalDash;

    // The pause menu and the level select, whose buttons differ between the hub and the levels.
    Ref<Object> PauseObj;
    Ref<Object> ContinueButton, SettingsButton, QuitToMenuButton, QuitGameButton, SelectLevelBackButton;
    Ref<Object> ContinueButtonInLevel, RestartButton, SettingsButtonInLevel, ExitLevelButton, QuitGameButtonInLevel;
    Ref<Object> SelectLevelBackGameButton;
    Ref<Button> BackButtonInSelectLevel_Hub, BackButtonInSelectLevel_Level;
    Ref<Object> EndLevelObj, GameOverObj, SelectLevelInEndLevel, SelectLevelInGameOver;
    std::array<Ref<Object>, 2> ButtonSelectLevelOff;

    // The settings.
    Ref<Object> SettingsObj, LargeButtonsToggle, StandardText, EasyText;
    Ref<Object> DifficultyLevelChooseStartObj, StandartDifficultyButton;
    Ref<Slider> SoundSlider, MusicSlider;
    /// The on-screen controls, their touch areas and their copies in the layout editor. The order is saved.
    std::vector<Ref<Object>> HeroControlButtons, HeroControlRaycast, HeroControlButtonsPosition;
    /// What only a finger or the mouse has a use for.
    std::vector<Ref<Object>> NavigationButtonsOff;

    bool GameOnPause = false;
    /// The press that opened or closed a screen is still held, and must not count a second time.
    bool CancelOff = false;
    /// The menus are being worked by keyboard or gamepad.
    bool Navigation = false;
    Ref<Object> NextSelectButton;

private:
    /// In decibels.
    static constexpr float kSilence = -80;

    static void DescribeScreens(Description& type);
    static void DescribeSettings(Description& type);
    static void DescribeNavigation(Description& type);

    bool InHub() const;
    void ShowLevelVariant();
    /// Stops play and its sounds behind a screen, or resumes them.
    void ShowScreen(Object& screen, bool shown);
    void LoadSettings();
    void LoadLayout();
    /// Writes a setting and saves it.
    void Keep(const StoreKey& key, int value);
    /// Never louder than full, whatever the file says.
    float SavedVolume(const StoreKey& key) const;
    void ApplySoundVolume();
    void ApplyMusicVolume();
    void ApplyButtonSize();
    void ShowDifficulty();
};

}  // namespace ember
