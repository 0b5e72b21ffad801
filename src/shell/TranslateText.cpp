/*
 * Puts the saved language's text into a label, either at start or earlier if other code asks.
 */
#include "shell/TranslateText.h"

#include "engine/scene/Description.h"
#include "engine/ui/Label.h"
#include "shell/SavedKeys.h"

namespace ember {

void TranslateText::Describe(Description& type) {
    type.Needs<Label>();
    type.RequiredFields("englishText", &TranslateText::englishText, "TurkishText", &TranslateText::TurkishText,
                        "SpanishText", &TranslateText::SpanishText);
}

void TranslateText::translate() {
    if (translated_) return;
    std::string& text = Get<Label>()->text;
    switch (static_cast<Language>(store().Integer(keys::kLanguage))) {
        case Language::English: text = englishText; break;
        case Language::Turkish: text = TurkishText; break;
        case Language::Spanish: text = SpanishText; break;
        // Russian, or a number outside the enumeration, keeps the authored text. The flag stays
        // unset, so a later call reads the language again.
        default: return;
    }
    translated_ = true;
}

}  // namespace ember
