/*
 * Reads, applies and saves the player's settings: volumes, difficulty, language, button size and
 * the places of the on-screen controls. LoadSettings and LoadLayout fill in what the store lacks
 * and then apply it. The methods that change a setting write to the store first and apply from
 * there, so the mixer and the widgets follow the stored values. Dragging is meant for the editor's
 * copies, and the real controls move only once the copies' places are recorded.
 */
#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

// With volumes from -80 to 0 decibels, the sliders' values run from -16 to 0.
constexpr int kDecibelsPerNotch = 5;
constexpr float kLargeButtonScale = 1.3f;
/// Keeps the touch areas of enlarged neighbours apart.
constexpr float kLargeTouchAreaScale = 0.8f;

// Codes must match exactly, and one that isn't listed gives English.
Language LanguageFor(std::string_view code) {
    if (code == "ru" || code == "uk" || code == "be") return Language::Russian;
    if (code == "tr") return Language::Turkish;
    return code == "es" ? Language::Spanish : Language::English;
}

// Control i uses the keys x + i and y + i, so changing the order of the list would hand saved
// places to other controls. Depth isn't recorded, and Arrange sets it to 0.
void Record(const std::vector<Ref<Object>>& controls, Store& store, const keys::Layout& layout) {
    for (int i = 0; i < std::ssize(controls); ++i) {
        store.SetReal(layout.x + i, controls[i]->position().x);
        store.SetReal(layout.y + i, controls[i]->position().y);
    }
}

void Arrange(const std::vector<Ref<Object>>& controls, const Store& store, const keys::Layout& layout) {
    for (int i = 0; i < std::ssize(controls); ++i) {
        controls[i]->SetPosition({store.Real(layout.x + i), store.Real(layout.y + i), 0});
    }
}

}  // namespace

void CanvasScript::DescribeSettings(Description& type) {
    using Self = CanvasScript;
    type.RequiredFields("SettingsObj", &Self::SettingsObj, "SoundSlider", &Self::SoundSlider, "MusicSlider",
                        &Self::MusicSlider, "LargeButtonsToggle", &Self::LargeButtonsToggle, "StandardText",
                        &Self::StandardText, "EasyText", &Self::EasyText);
    type.Fields("DifficultyLevelChooseStartObj", &Self::DifficultyLevelChooseStartObj, "StandartDifficultyButton",
                &Self::StandartDifficultyButton, "HeroControlButtons", &Self::HeroControlButtons, "HeroControlRaycast",
                &Self::HeroControlRaycast);
    type.Required("HeroControlButtonsPosition", &Self::HeroControlButtonsPosition);
    type.Operations("SOUND_CHANGE", &Self::SOUND_CHANGE, "MUSIC_CHANGE", &Self::MUSIC_CHANGE, "DIFFICULTY_LEVEL",
                    &Self::DIFFICULTY_LEVEL, "CHANGE_LANGUAGE", &Self::CHANGE_LANGUAGE, "LARGE_BUTTONS",
                    &Self::LARGE_BUTTONS, "DRAG_BUTTON", &Self::DRAG_BUTTON, "BUTTON_POSITION_SAVE",
                    &Self::BUTTON_POSITION_SAVE, "BUTTON_POSITION_CANCEL", &Self::BUTTON_POSITION_CANCEL,
                    "BUTTON_POSITION_RESET", &Self::BUTTON_POSITION_RESET);
}

void CanvasScript::LoadSettings() {
    for (const StoreKey& key : {keys::kSoundVolume, keys::kMusicVolume, keys::kLargeButtons}) {
        // Only missing keys are filled. For a volume 0 means full, and for the buttons it means
        // normal size.
        if (!store().Has(key)) store().SetInteger(key, 0);
    }
    // The device's language counts only until a language is stored, so a choice made by the player
    // stays.
    if (!store().Has(keys::kLanguage)) {
        store().SetInteger(keys::kLanguage, static_cast<int>(LanguageFor(device().language)));
    }
    // Truncation goes towards zero: a saved -23 gives -4.6 and shows as -4. The stored value
    // itself isn't changed.
    SoundSlider->value = std::trunc(SavedVolume(keys::kSoundVolume) / kDecibelsPerNotch);
    MusicSlider->value = std::trunc(SavedVolume(keys::kMusicVolume) / kDecibelsPerNotch);
    ApplySoundVolume();
    ApplyMusicVolume();
    ApplyButtonSize();
    ShowDifficulty();
    // The difficulty gets no default above, because its absence is what makes the menu ask for it.
    // NEW_GAME deletes the key, so the menu asks again when it next starts.
    if (InMenu && !store().Has(keys::kDifficulty)) {
        DifficultyLevelChooseStartObj->SetActive(true);
        SET_NEXT_SELECT_BUTTON(StandartDifficultyButton);
    }
}

float CanvasScript::SavedVolume(const StoreKey& key) const {
    return glm::clamp(static_cast<float>(store().Integer(key)), kSilence, 0.f);
}

void CanvasScript::ApplySoundVolume() {
    mixer().Set("GameSoundVolume", SavedVolume(keys::kSoundVolume));
    // Interface sounds share the saved volume but have their own mixer value, which ShowScreen
    // leaves alone, so clicks are heard behind a screen.
    mixer().Set("InterfaceVolume", SavedVolume(keys::kSoundVolume));
}

void CanvasScript::ApplyMusicVolume() { mixer().Set("MusicVolume", SavedVolume(keys::kMusicVolume)); }

void CanvasScript::Keep(const StoreKey& key, int value) {
    store().SetInteger(key, value);
    store().Save();
}

void CanvasScript::SOUND_CHANGE() {
    // A slider at -3 is stored as -15 decibels.
    Keep(keys::kSoundVolume, Round(SoundSlider->value) * kDecibelsPerNotch);
    ApplySoundVolume();
}

void CanvasScript::MUSIC_CHANGE() {
    Keep(keys::kMusicVolume, Round(MusicSlider->value) * kDecibelsPerNotch);
    ApplyMusicVolume();
}

void CanvasScript::DIFFICULTY_LEVEL(int level) {
    // Any other level leaves the stored difficulty alone, though the store is still saved and the
    // texts refreshed.
    if (level == 0 || level == 1) store().SetInteger(keys::kDifficulty, level);
    store().Save();
    ShowDifficulty();
}

void CanvasScript::ShowDifficulty() {
    StandardText->SetActive(!IsEasy(store()));
    EasyText->SetActive(IsEasy(store()));
}

void CanvasScript::CHANGE_LANGUAGE(int language) { Keep(keys::kLanguage, language); }

void CanvasScript::LARGE_BUTTONS() {
    const int large = store().Integer(keys::kLargeButtons);
    // Swaps 0 and 1. Any other stored number is kept, and ApplyButtonSize treats it as normal
    // size.
    Keep(keys::kLargeButtons, large == 0 || large == 1 ? 1 - large : large);
    ApplyButtonSize();
}

void CanvasScript::ApplyButtonSize() {
    const bool large = store().Integer(keys::kLargeButtons) == 1;
    LargeButtonsToggle->SetActive(large);
    // The scales are set outright, not multiplied, so repeated calls don't add up.
    for (Object* button : HeroControlButtons) button->SetScale(Vec2(large ? kLargeButtonScale : 1));
    for (Object* area : HeroControlRaycast) area->SetScale(Vec2(large ? kLargeTouchAreaScale : 1));
}

void CanvasScript::LoadLayout() {
    // The first control's x stands for the whole layout. When it is missing, the copies are still
    // where the scene put them, so this is the moment to record the places that
    // BUTTON_POSITION_RESET goes back to.
    if (!store().Has(keys::kSavedLayout.x + 0)) {
        Record(HeroControlButtonsPosition, store(), keys::kSavedLayout);
        Record(HeroControlButtonsPosition, store(), keys::kAuthoredLayout);
    }
    Arrange(HeroControlButtonsPosition, store(), keys::kSavedLayout);
    Arrange(HeroControlButtons, store(), keys::kSavedLayout);
}

// Nothing is stored while dragging, so BUTTON_POSITION_CANCEL can still undo it.
void CanvasScript::DRAG_BUTTON(Object* button) { button->SetPosition(Flat(scene().widgets().pointer())); }

void CanvasScript::BUTTON_POSITION_SAVE() {
    // Recording must come first, as Arrange reads the new places back from the store.
    Record(HeroControlButtonsPosition, store(), keys::kSavedLayout);
    Arrange(HeroControlButtons, store(), keys::kSavedLayout);
    store().Save();
}

// Only the copies need to go back, since dragging them never moved the real controls.
void CanvasScript::BUTTON_POSITION_CANCEL() { Arrange(HeroControlButtonsPosition, store(), keys::kSavedLayout); }
// The real controls and the saved layout stay as they are until BUTTON_POSITION_SAVE is called.
void CanvasScript::BUTTON_POSITION_RESET() { Arrange(HeroControlButtonsPosition, store(), keys::kAuthoredLayout); }

}  // namespace ember
