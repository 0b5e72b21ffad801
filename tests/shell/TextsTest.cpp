/*
 * Loads each installed scene in four languages and checks that its labels are translated and fit
 * their boxes. The script of a text tells Russian from the rest, and a label without a translation
 * may hold only what reads the same everywhere.
 */
#include <algorithm>
#include <filesystem>

#include "Stage.h"
#include "engine/core/Files.h"
#include "engine/render/Font.h"
#include "engine/ui/Label.h"
#include "shell/SavedKeys.h"
#include "shell/TranslateText.h"

namespace ember {
namespace {

// In UTF-8 the basic Cyrillic letters start with one of these two bytes, and the Turkish and
// Spanish letters with others.
bool HasCyrillic(std::string_view text) { return text.find_first_of("\xd0\xd1") != text.npos; }

/// Whether it reads the same in every language: figures, the names of keys, and those of the languages themselves.
bool IsUniversal(std::string text) {
    for (const std::string_view word : {"<sprite=0>", "<sprite=1>", "Enter", "Space", "Shift", "LB", "RB", "Русский",
                                        "English", "Türkçe", "Español"}) {
        // Searches from the start again after each removal, until the word is gone. The text is a
        // copy, so the label keeps its own.
        for (size_t at; (at = text.find(word)) != text.npos;) text.erase(at, word.size());
    }
    // "LB 5" is left as " 5" and passes, while "Buy 5" fails on its small letters. Capitals alone
    // pass.
    return !HasCyrillic(text) && std::ranges::none_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

void Check(Label& label, Font& font, Language language) {
    if (auto* translation = label.Get<TranslateText>()) {
        translation->translate();
        EXPECT_FALSE(label.text.empty()) << label.object().name();
        if (!IsUniversal(label.text)) {
            // Fails both for a Russian text without Cyrillic and for Cyrillic left in another
            // language.
            EXPECT_EQ(HasCyrillic(label.text), language == Language::Russian) << label.text;
        }
    } else {
        EXPECT_TRUE(IsUniversal(label.text)) << "not translated: " << label.text;
    }
    // A label of no size sets no limits to its text.
    if (label.size == Vec2()) return;
    const Vec2 size = font.LayOut(label).size;
    EXPECT_TRUE(size.x <= label.size.x && size.y <= label.size.y) << "overflows: " << label.text;
}

TEST(Texts, EveryLabelOfEverySceneIsTranslatedAndFitsItsBox) {
    Stage stage;
    Font font(stage.content);
    // Five digits make the labels that show gold wide, which is the harder case for their boxes.
    stage.game.store.SetReal(keys::kGold, 99999);
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(InstalledAssets()) / "scenes")) {
        SCOPED_TRACE(file.path().stem());
        for (const Language language : {Language::Russian, Language::English, Language::Turkish, Language::Spanish}) {
            // Stored before the load, so the scene comes up in this language.
            stage.game.store.SetInteger(keys::kLanguage, static_cast<int>(language));
            stage.Load(file.path().stem());
            for (Label* label : stage.All<Label>()) Check(*label, font, language);
        }
    }
}

}  // namespace
}  // namespace ember
