#include "playtest/Menus.h"

#include <algorithm>

#include "engine/animation/AnimationMachine.h"
#include "engine/ui/Widgets.h"

namespace ember::playtest {
namespace {

/// Ticks from one tap to the next, in which a panel has slid into place.
constexpr int kPause = 30;
/// The most panels that lie between a button and the player.
constexpr int kDeepest = 4;

const Object* OutermostInactive(const Object& object) {
    const Object* above = object.parent() ? OutermostInactive(*object.parent()) : nullptr;
    return above ? above : object.active() ? nullptr : &object;
}

bool Reveals(const Call& call, const Object* hidden) {
    const std::string_view name = call.operation->name;
    if (name == "Activate") return call.target.get() == hidden;
    return (name == "INTERFACE_OPEN" || name == "Show") && call.argument.object == hidden;
}

/// What shows the button when the hero comes near, if it stands in the world.
ButtonWorldTrigger* SignOf(const Button& button) {
    for (ButtonWorldTrigger* sign : button.scene().FindAll<ButtonWorldTrigger>()) {
        if (&sign->ButtonObj->object() == &button.object()) return sign;
    }
    return nullptr;
}

}  // namespace

bool Menus::Continue() {
    if (walker_ && (!sign_ || !sign_->Hero->isHeroControl)) walker_.reset();
    if (walker_) {
        walker_->Act();
        return true;
    }
    game_.input.ReleasePad(0);
    pause_ = (pause_ + 1) % kPause;
    return pause_ != 0;
}

void Menus::Pursue(const Wish& wish) {
    const auto fulfils = [&](const Call& call) {
        return call.label.ends_with(wish.call) && (!wish.target || call.target.get() == wish.target);
    };
    const Button* next = FirstOnTheWayTo(ButtonsThatCall(fulfils), kDeepest);
    if (!next) return;
    sign_ = SignOf(*next);
    if (sign_ && sign_->Hero->isHeroControl) {
        walker_ =
            std::make_unique<AutoPilot>(game_, std::vector<RouteStep>{{"a sign", sign_->position(), sign_->object()}});
    } else if (game_.scene().widgets().IsUncovered(*next)) {
        for (const bool down : {true, false}) game_.input.SetFinger(0, next->box().center(), down);
    } else {
        game_.input.SetPadButton(0, Pad::B, true);
    }
}

std::vector<const Button*> Menus::ButtonsThatCall(const std::function<bool(const Call&)>& test) const {
    std::vector<const Button*> buttons;
    for (const Button* button : game_.scene().FindAll<Button>()) {
        if (std::ranges::any_of(button->onClick, test)) buttons.push_back(button);
    }
    return buttons;
}

/// One of the buttons if it shows, and otherwise the first to press in order that one does.
const Button* Menus::FirstOnTheWayTo(const std::vector<const Button*>& buttons, int depth) const {
    std::vector<const Button*> openers;
    const Button* covered = nullptr;
    for (const Button* button : buttons) {
        const Object* hidden = OutermostInactive(button->object());
        if (hidden) {
            const auto more = ButtonsThatCall([&](const Call& call) { return Reveals(call, hidden); });
            openers.insert(openers.end(), more.begin(), more.end());
        } else if (!game_.scene().widgets().IsUncovered(*button)) {
            covered = button;
        } else if (button->interactable) {
            return button;
        }
    }
    return covered ? covered : depth > 0 && !openers.empty() ? FirstOnTheWayTo(openers, depth - 1) : nullptr;
}

}  // namespace ember::playtest
