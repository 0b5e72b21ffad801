/*
 * Binds the shell's component classes to the names that the registry knows them by.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "shell/AdditionalSpellScript.h"
#include "shell/ButtonWorldTrigger.h"
#include "shell/CanvasScript.h"
#include "shell/IconCopies.h"
#include "shell/LevelButtonScript.h"
#include "shell/Pages.h"
#include "shell/TranslateText.h"
#include "shell/UpgradeScript.h"

namespace ember {

// `ShopItem` is left out because it is abstract: `Key` has no body there, so only its two kinds
// are added. `MainSpellUpgradeScript` is declared in ShopItem.h, which arrives through
// UpgradeScript.h.
void RegisterShell(Registry& registry) {
    registry.Add<AdditionalSpellScript>("AdditionalSpellScript");
    registry.Add<ButtonWorldTrigger>("ButtonWorldTrigger");
    registry.Add<CanvasScript>("CanvasScript");
    registry.Add<LevelButtonScript>("LevelButtonScript");
    registry.Add<MainSpellUpgradeScript>("MainSpellUpgradeScript");
    registry.Add<MirroredIcon>("MirroredIcon");
    registry.Add<Pages>("Pages");
    registry.Add<TranslateText>("TranslateText");
    registry.Add<TutorialMainSpellIcon>("TutorialMainSpellIcon");
    registry.Add<UpgradeScript>("UpgradeScript");
}

}  // namespace ember
