/*
 * Brings a level-select button up to date with the store whenever it is enabled: it tints the
 * marks, unlocks the button, then makes the `onUpNext` calls if the level is open and unfinished.
 * It only reads the store, and it neither locks a button nor takes a tint away.
 */
#include "shell/LevelButtonScript.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "shell/SavedKeys.h"

namespace ember {

void LevelButtonScript::Describe(Description& type) {
    using Self = LevelButtonScript;
    type.Needs<Button>();
    type.RequiredFields("LevelName", &Self::LevelName, "LevelCompleteIcon", &Self::LevelCompleteIcon, "AllChestsIcon",
                        &Self::AllChestsIcon);
    type.Fields("DefaultColor", &Self::DefaultColor, "CloseLevel", &Self::CloseLevel, "BossLevel", &Self::BossLevel);
    type.Numbered("LevelNameToOpen_", &Self::LevelNameToOpen, false);
    type.Field("onUpNext", &Self::onUpNext);
}

void LevelButtonScript::OnEnable() {
    const auto finished = [this](const std::string& level) { return store().Has(StoreKey(level)); };
    if (finished(LevelName)) LevelCompleteIcon->color = DefaultColor;
    if (store().Has(keys::AllChests(StoreKey(LevelName)))) AllChestsIcon->color = DefaultColor;

    Button& button = *Get<Button>();
    const bool earned = BossLevel ? std::ranges::all_of(LevelNameToOpen, finished) : finished(LevelNameToOpen[0]);
    // A closed level has to be authored with its button not interactable, because this can only
    // switch it on.
    if (CloseLevel && earned) button.interactable = true;
    if (!button.interactable || finished(LevelName)) return;
    for (const Call& call : onUpNext) call(scene());
}

}  // namespace ember
