/*
 * Sets up a scene's canvas, equips main spells and has the shop items check their prices. OnLoad
 * checks the fields the scene gave, OnCreate puts time and the mixer back to normal, and OnStart
 * applies the settings, the layout and the purchases before saving once. Describe gathers the
 * fields and operations, leaving the screens, settings and navigation to helpers that stand beside
 * the methods they name.
 */
#include "shell/CanvasScript.h"

#include <algorithm>

#include "engine/animation/AnimationMachine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hero/HeroController.h"
#include "shell/SavedKeys.h"
#include "shell/ShopItem.h"

namespace ember {
namespace {

using Self = CanvasScript;

void DescribeHud(Description& type) {
    type.Fields("HeroControlObj", &Self::HeroControlObj, "ChestBar", &Self::ChestBar, "BossHealthBar",
                &Self::BossHealthBar, "PlatformDownButton", &Self::PlatformDownButton, "HealButton", &Self::HealButton,
                "HealNumberText", &Self::HealNumberText, "HealButtonIcon", &Self::HealButtonIcon, "DefaultColor",
                &Self::DefaultColor, "HealButtonIconDisableColor", &Self::HealButtonIconDisableColor, "ManaBarLow",
                &Self::ManaBarLow, "ManaBarLowParent", &Self::ManaBarLowParent, "ManaBarLowSound",
                &Self::ManaBarLowSound);
    type.Named({"AddSpell_1_Icon", "AddSpell_2_Icon"}, &Self::AddSpellIcon);
    type.Numbered("AddSpellCooldownImage_", &Self::AddSpellCooldownImage, false);
    type.Field("MainSpellIconObj", &Self::MainSpellIconObj);
    type.Numbered("MainSpellIcon_", &Self::MainSpellIcon, false);
    type.Numbered("MainSpellEquipButton_", &Self::MainSpellEquipButton, false);
    type.Numbered("MainSpellEffect_R_", &Self::MainSpellEffect_R, false);
    type.Numbered("MainSpellEffect_L_", &Self::MainSpellEffect_L, false);
    type.Named({"ElementalDashFire", "ElementalDashIce", "ElementalDashLightning", "ElementalDashWind"},
               &Self::ElementalDash);
    type.Operations("SoundPlay", &Self::SoundPlay, "MAIN_SPELL_EQUIP", &Self::MAIN_SPELL_EQUIP, "ALL_PRICE_CHECK",
                    &Self::ALL_PRICE_CHECK);
}

}  // namespace

void CanvasScript::Describe(Description& type) {
    type.Needs<SoundSource>();
    // The hero isn't marked as required because the main menu has none. OnLoad demands it from the
    // other scenes.
    type.Fields("InMenu", &Self::InMenu, "hero", &Self::hero);
    type.Required("ButtonClickSound", &Self::ButtonClickSound);
    type.Fields("BuySound", &Self::BuySound, "VictorySound", &Self::VictorySound);
    type.Required("Hints", &Self::Hints);
    type.Field("AllShopScripts", &Self::AllShopScripts);
    DescribeHud(type);
    DescribeScreens(type);
    DescribeSettings(type);
    DescribeNavigation(type);
}

// The main menu must set its own fields, and every other scene all the rest.
void CanvasScript::OnLoad(Reader& reader) {
    constexpr std::string_view kOfMenu[] = {"InMenu", "NextSelectButton", "DifficultyLevelChooseStartObj",
                                            "StandartDifficultyButton"};
    for (const FieldInfo& field : type().fields) {
        const bool ofMenu = std::ranges::count(kOfMenu, field.name) > 0;
        const Node* entry = reader.node.Find(field.name);
        // Relies on InMenu having been read already. With it set, only the names listed above are
        // demanded; without it, only the others, so a level lacking "hero" fails and a menu
        // lacking it doesn't. A null entry counts as missing.
        if (ofMenu == InMenu && (!entry || entry->null())) reader.node.Fail("CanvasScript needs its field", field.name);
    }
    // The controls take the positions saved from their copies, index by index. With one control
    // more than copies, the last would be placed from keys that nothing had recorded.
    if (!InMenu && HeroControlButtons.size() != HeroControlButtonsPosition.size()) {
        reader.node.Fail("expected one copy of each control in", "HeroControlButtonsPosition");
    }
}

// A scene may have been left from the pause menu.
void CanvasScript::OnCreate() {
    // ShowScreen and PAUSE change these three values, and loading another scene from a menu skips
    // PAUSE_OFF. The game's sound volume is put right later, by LoadSettings.
    time().scale = 1;
    mixer().Set("GameSoundPitch", 1);
    mixer().Set("MusicEQ", 1);
}

void CanvasScript::OnStart() {
    LoadSettings();
    if (!Hints.empty()) Hints[random().Integer(0, static_cast<int>(Hints.size()))]->SetActive(true);
    LoadLayout();
    // The menu is tested separately because InHub() is false there too, and the widgets that
    // ShowLevelVariant switches aren't set in it.
    if (!InMenu && !InHub()) ShowLevelVariant();
    // What was bought must take effect although the shop stays closed.
    for (ShopItem* item : AllShopScripts) item->LOAD();
    // One save covers the defaults from LoadSettings and the first record of the layout, which
    // were only set in the store until now.
    store().Save();
}

void CanvasScript::SoundPlay(const Sound* sound) { Get<SoundSource>()->PlayOneShot(sound); }

void CanvasScript::ManaLow() {
    // The effect appears where ManaBarLowParent is, but is given that object's own parent.
    Spawn(ManaBarLow, ManaBarLowParent->position(), kNoRotation, ManaBarLowParent->parent());
    hero->SoundPlay(ManaBarLowSound);
}

void CanvasScript::MAIN_SPELL_EQUIP(int number) {
    if (number < 1 || number > kMainSpells) return;
    // Spells count from 1 for callers and in the store, but from 0 in the arrays and the
    // animation: spell 3 uses index 2, sets AttackType to 2 and is saved as 3.
    const int equipped = number - 1;
    hero->Anim->SetFloat("AttackType", static_cast<float>(equipped));
    MainSpellIconObj->image = MainSpellIcon[equipped];
    for (int spell = 0; spell < kMainSpells; ++spell) {
        // Every spell is visited, so the one equipped before is switched off without being
        // remembered, and only the new one's button can't be pressed.
        MainSpellEquipButton[spell]->interactable = spell != equipped;
        for (const auto* effects : {&MainSpellEffect_R, &MainSpellEffect_L, &ElementalDash}) {
            (*effects)[spell]->SetActive(spell == equipped);
        }
    }
    // Not saved at once, so the choice reaches the file with the next save.
    store().SetInteger(keys::kAttackType, number);
    hero->ACTION_END(HeroController::kAttack);
}

void CanvasScript::ALL_PRICE_CHECK() {
    for (ShopItem* item : AllShopScripts) item->PRICE_CHECK();
}

// The main menu has no hero, so the pointer is tested first and the answer there is false.
bool CanvasScript::InHub() const { return hero && hero->InHub; }

void CanvasScript::ShowLevelVariant() {
    // Only levels come here. In the hub these widgets keep the state that the scene gave them.
    for (Object* button : {ContinueButton, SettingsButton, QuitToMenuButton, QuitGameButton, SelectLevelBackButton}) {
        button->SetActive(false);
    }
    for (Object* widget : {ContinueButtonInLevel, RestartButton, SettingsButtonInLevel, ExitLevelButton,
                           QuitGameButtonInLevel, SelectLevelBackGameButton, ChestBar}) {
        widget->SetActive(true);
    }
}

}  // namespace ember
