/*
 * Checks that settings live through new scenes and restarts, and that odd values in the store do
 * no damage. A restart is imitated by a fresh load, or by a second Stage on the same save folder.
 * The expectations therefore rest on what was stored, not on what is left in memory.
 */
#include <filesystem>

#include "HeroStage.h"
#include "engine/ui/Slider.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

TEST(Settings, TheFirstStartFollowsTheSystemLanguageAndLaterOnesDoNot) {
    Stage stage;
    const std::pair<const char*, int> languages[] = {{"ru", 0}, {"uk", 0}, {"be", 0}, {"de", 1}, {"tr", 2}, {"es", 3}};
    for (const auto& [code, language] : languages) {
        // An empty store makes the coming load a first start for each code.
        stage.game.store.DeleteAll();
        // The first pass chooses the language and the second is a later start on an English
        // system. For "tr" both must give 2.
        for (const char* system : {code, "en"}) {
            stage.game.device.language = system;
            stage.Load("MainMenu");
            EXPECT_EQ(stage.game.store.Integer(keys::kLanguage), language) << code;
        }
    }
}

TEST(Settings, AnEditedLayoutSurvivesARestartAndCanBeReset) {
    const std::string folder = testing::TempDir() + "emberwake_layout/";
    // A layout left by an earlier run would pass for the authored one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Vec2 moved{100, -200};
    Vec2 authored;
    {
        // Ends with this block, before the next Stage opens the folder, so that one can know the
        // new layout only from the saved file.
        Stage stage({.saveFolder = folder});
        stage.Load("MainMenu");
        stage.At("Canvas/Layout").SetActive(true);
        authored = stage.At("Canvas/Layout/Controls/Jump").position();
        // A drag in three ticks: down on the button, moved while still down, then released at the
        // new place.
        for (const auto& [place, down] : {std::pair(authored, true), {moved, true}, {moved, false}}) {
            stage.game.input.SetFinger(0, place, down);
            stage.Tick();
        }
        stage.Tap(stage.At("Canvas/Layout/Save"));
    }

    Stage stage({.saveFolder = folder});
    stage.Load("Hub");
    CanvasScript& canvas = stage.The<CanvasScript>();
    const auto jump = [&] { return Vec2(stage.At("Canvas/Controls/Jump").position()); };
    EXPECT_EQ(jump(), moved);
    canvas.BUTTON_POSITION_RESET();
    // Cancel has to drop the reset, so the save after it keeps the moved place. Only a reset
    // followed directly by a save brings back the authored one.
    canvas.BUTTON_POSITION_CANCEL();
    canvas.BUTTON_POSITION_SAVE();
    EXPECT_EQ(jump(), moved);
    canvas.BUTTON_POSITION_RESET();
    canvas.BUTTON_POSITION_SAVE();
    EXPECT_EQ(jump(), authored);
    std::filesystem::remove_all(folder);
}

TEST(Settings, SavedValuesOutOfRangeHarmNoScene) {
    HeroStage stage;
    Store& store = stage.game.store;
    for (const int value : {-99, -3, 9, 40, 99, 500}) {
        for (const StoreKey& key : {keys::kLanguage, keys::kSoundVolume, keys::kMusicVolume, keys::kLargeButtons,
                                    keys::kDifficulty, keys::kAttackType, keys::kHealthUpgrade, keys::kManaUpgrade,
                                    keys::UpgradeLevel(1), keys::UpgradePrice(2), keys::AddSpellEquip(1)}) {
            // All keys get the same value at once, so 500 is a language, a volume and a price
            // together.
            store.SetInteger(key, value);
        }
        for (const char* scene : {"MainMenu", "Hub"}) {
            stage.Load(scene);
            stage.At("Canvas/Settings").SetActive(true);
            stage.Run(0.5f);
            // Volumes end at 0, so a stored 9 or 500 must have been limited on the way to the
            // mixer and the slider.
            EXPECT_LE(stage.game.mixer.Get("MusicVolume"), 0);
            EXPECT_LE(stage.At<Slider>("Canvas/Settings/Sound").value, 0);
        }
        stage.Play();
        stage.Tap(Key::Digit1);
        stage.Run(2);
        stage.Tap(Key::Right, 30);
        // Having walked this far in 30 ticks shows that the hero still takes orders, not merely
        // that the scene loaded.
        EXPECT_GT(stage.feet().x, 10) << value;
    }
}

}  // namespace
}  // namespace ember
