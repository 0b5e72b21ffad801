#pragma once

#include "engine/ui/Button.h"
#include "playtest/AutoPilot.h"
#include "shell/ButtonWorldTrigger.h"

namespace ember::playtest {

/// Gets buttons pressed, wherever they are: it walks to the sign or opens the panels that lead to one, backs out of
/// those that cover it, and taps it.
class Menus {
public:
    /// A button, known by a call that it makes.
    struct Wish {
        /// The end of the call's label, as in "LOAD_LEVEL(7)".
        std::string call;
        /// What the call goes to, if that matters.
        const Linkable* target = nullptr;
    };

    explicit Menus(Game& game) : game_(game) {}

    /// Feeds a tick of the step that it is taking. False when it is ready for another.
    bool Continue();
    /// Starts the next step toward a button, if there is any to take now.
    void Pursue(const Wish& wish);

private:
    std::vector<const Button*> ButtonsThatCall(const std::function<bool(const Call&)>& test) const;
    const Button* FirstOnTheWayTo(const std::vector<const Button*>& buttons, int depth) const;

    Game& game_;
    int pause_ = 0;
    Ref<ButtonWorldTrigger> sign_;
    std::unique_ptr<AutoPilot> walker_;
};

}  // namespace ember::playtest
