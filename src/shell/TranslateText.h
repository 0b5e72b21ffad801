#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// Replaces the Russian text of its object's label by that of the saved language, once.
class TranslateText final : public Component {
public:
    static void Describe(Description& type);
    void OnStart() override { translate(); }

    /// For code that needs the label's text before this has started.
    void translate();

    std::string englishText;
    std::string TurkishText;
    std::string SpanishText;

private:
    bool translated_ = false;
};

}  // namespace ember
