/*
 * Switches the canvas between pointer and keyboard or gamepad use, and decides which widget is
 * selected. OnFrame reads the input: a touch or mouse press ends navigation, while a key or a full
 * push of the axes begins it at NextSelectButton. The other methods name that widget through
 * SET_NEXT_SELECT_BUTTON as screens change.
 */
#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "shell/CanvasScript.h"

namespace ember {

void CanvasScript::DescribeNavigation(Description& type) {
    using Self = CanvasScript;
    type.Fields("NextSelectButton", &Self::NextSelectButton, "NavigationButtonsOff", &Self::NavigationButtonsOff,
                "EndLevelObj", &Self::EndLevelObj, "GameOverObj", &Self::GameOverObj, "SelectLevelInEndLevel",
                &Self::SelectLevelInEndLevel, "SelectLevelInGameOver", &Self::SelectLevelInGameOver);
    type.Numbered("ButtonSelectLevelOff_", &Self::ButtonSelectLevelOff, false);
    type.Fields("BackButtonInSelectLevel_Hub", &Self::BackButtonInSelectLevel_Hub, "BackButtonInSelectLevel_Level",
                &Self::BackButtonInSelectLevel_Level);
    type.Operations("SET_NEXT_SELECT_BUTTON", &Self::SET_NEXT_SELECT_BUTTON, "SET_NEXT_SELECT_BUTTON_NULL",
                    &Self::SET_NEXT_SELECT_BUTTON_NULL, "SET_NEXT_SETTINGS_SELECT_BUTTON",
                    &Self::SET_NEXT_SETTINGS_SELECT_BUTTON, "SET_SELECT_LEVEL_END_LEVEL",
                    &Self::SET_SELECT_LEVEL_END_LEVEL, "SET_SELECT_LEVEL_GAME_OVER", &Self::SET_SELECT_LEVEL_GAME_OVER,
                    "SET_NEXT_SELECT_LEVEL_BUTTON", &Self::SET_NEXT_SELECT_LEVEL_BUTTON, "BACK_BUTTON_IN_SELECT_LEVEL",
                    &Self::BACK_BUTTON_IN_SELECT_LEVEL);
}

void CanvasScript::OnFrame() {
    // The absolute value lets a push in either direction count, but only a full one: -1 begins
    // navigation and 0.9 doesn't.
    const Vec2 push = glm::abs(input().axes());
    const bool pointing = input().TouchCount() > 0 || input().MousePressed();
    const bool navigating = input().AnyPressed() || push.x >= 1 || push.y >= 1;
    if (pointing) {
        Navigation = false;
        scene().widgets().Select(nullptr);
    } else if (navigating && !Navigation && NextSelectButton) {
        Navigation = true;
        scene().widgets().Select(NextSelectButton);
    }
    if (pointing || navigating) {
        // A frame without input leaves these widgets as they were. If both kinds of input come at
        // once, pointing wins here as it does above.
        for (Object* widget : NavigationButtonsOff) widget->SetActive(pointing);
    }
    // PAUSE and PAUSE_OFF refuse to act until both buttons are released, so one long press can't
    // open and close the menu in turn.
    if (!input().Cancel(&Switch::held) && !input().Submit(&Switch::held)) CancelOff = false;
}

Object* CanvasScript::selected() const { return scene().widgets().selected(); }

void CanvasScript::SET_NEXT_SELECT_BUTTON(Object* button) {
    NextSelectButton = button;
    // Null clears the selection even outside navigation, while a real button then waits in
    // NextSelectButton until OnFrame begins navigation.
    if (Navigation || !button) scene().widgets().Select(button);
}

void CanvasScript::SET_NEXT_SETTINGS_SELECT_BUTTON() {
    SET_NEXT_SELECT_BUTTON(InHub() ? SettingsButton : SettingsButtonInLevel);
}

void CanvasScript::SET_NEXT_SELECT_LEVEL_BUTTON() {
    for (Object* buttons : ButtonSelectLevelOff) buttons->SetActive(true);
    // If neither screen is active the next widget stays as it was, and if both are, the game over
    // screen wins by coming second.
    if (EndLevelObj->active()) SET_SELECT_LEVEL_END_LEVEL();
    if (GameOverObj->active()) SET_SELECT_LEVEL_GAME_OVER();
}

void CanvasScript::BACK_BUTTON_IN_SELECT_LEVEL() {
    (InHub() ? BackButtonInSelectLevel_Hub : BackButtonInSelectLevel_Level)->Click();
}

}  // namespace ember
