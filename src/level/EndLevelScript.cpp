/*
 * Counts chests through the level and, at its end, takes control from the hero, shows the end
 * screen and writes the results to the store. OnStart marks chests known to the store as Opened,
 * which keeps ChestScript from reporting them again. Either the hero's entry or a direct call
 * leads to END_LEVEL. A boss level hides the chest counter there and skips SaveChests.
 */
#include "level/EndLevelScript.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Description.h"
#include "engine/ui/Label.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "level/ChestScript.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {

void EndLevelScript::Describe(Description& type) {
    type.RequiredFields("Hero", &EndLevelScript::Hero, "ChestNumberText", &EndLevelScript::ChestNumberText,
                        "ChestNumberTextEndLevel", &EndLevelScript::ChestNumberTextEndLevel, "ChestIconEndLevel",
                        &EndLevelScript::ChestIconEndLevel);
    type.Fields("Chests", &EndLevelScript::Chests, "Boss", &EndLevelScript::Boss, "LastBoss",
                &EndLevelScript::LastBoss);
    type.Operation("END_LEVEL", &EndLevelScript::END_LEVEL);
}

void EndLevelScript::OnStart() {
    bossLevel_ = Boss != nullptr;
    if (bossLevel_) {
        Hero->BossLevel = true;
        Hero->Boss = Boss;
    }
    for (ChestScript* chest : Chests) {
        if (!store().Has(chest->ChestName())) continue;
        chest->Get<AnimationMachine>()->SetBool("OpenStart", true);
        chest->Opened = true;
        ++NumberOfOpenChests;
    }
    NumberOfChestsMax = static_cast<int>(Chests.size());
    // With three chests, one of them in the store, the label starts at 1/3.
    ShowChestCount();
}

void EndLevelScript::OnHeroEnter(Object&) {
    // A killing blow can throw the hero this far.
    if (!Hero->Dead) END_LEVEL();
}

void EndLevelScript::END_LEVEL() {
    // Describe doesn't demand a Volume, unlike HeroZone::Describe, so a level that is ended by a
    // direct call can do without one.
    if (Volume* trigger = Get<Volume>()) trigger->SetEnabled(false);
    Hero->STOP_ACTION(false, false);
    Hero->isHeroControl = false;
    Hero->CANV->HeroControlObj->SetActive(false);

    const StoreKey level = keys::Level(LevelNumber(scenes()));
    // Must be read before the level's key is written below, or the first victory would already
    // look like a repeat.
    const bool ending = LastBoss && !store().Has(level);
    Hero->CANV->Get<AnimationMachine>()->SetBool(ending ? Name("EndLevelLastBoss") : Name("EndLevel"), true);
    if (bossLevel_) {
        ChestNumberTextEndLevel->object().SetActive(false);
        ChestIconEndLevel->SetActive(false);
    } else {
        Hero->EndRun = true;
        Hero->camFollowOnHero = false;
        ChestNumberTextEndLevel->text = ChestNumberText->text;
        SaveChests();
    }
    store().SetReal(keys::kGold, Hero->HS->Gold);
    store().SetInteger(level, 1);
    store().Save();
}

void EndLevelScript::OPEN_CHEST() {
    ++NumberOfOpenChests;
    ShowChestCount();
}

void EndLevelScript::ShowChestCount() {
    ChestNumberText->text = std::to_string(NumberOfOpenChests) + "/" + std::to_string(NumberOfChestsMax);
}

void EndLevelScript::SaveChests() {
    for (const ChestScript* chest : Chests) {
        if (chest->Opened) store().SetInteger(chest->ChestName(), 1);
    }
    // Chests of earlier runs count too, so 1 from before and 2 from now meet a maximum of 3.
    if (NumberOfOpenChests >= NumberOfChestsMax) store().SetInteger(keys::AllChests(LevelNumber(scenes())), 1);
}

}  // namespace ember
