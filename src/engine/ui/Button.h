#pragma once

#include "engine/ui/Widget.h"

namespace ember {

class Button final : public Widget {
public:
    static void Describe(Description& type);

    /// Runs `onClick`, exactly as if the button had been pressed.
    void Click();

    /// A pointer is lifted where it went down, or Submit is pressed while it is selected.
    Calls onClick;
    Calls onDown;
    /// Follows every `onDown`, even if the button was hidden meanwhile.
    Calls onUp;
    /// A pointer that went down on it has moved; `Widgets::pointer` says where to.
    Calls onDrag;
    /// Cancel is pressed while this is the topmost button that has any.
    Calls onCancel;
};

}  // namespace ember
