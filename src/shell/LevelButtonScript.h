#pragma once

#include <array>
#include <string>

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;

/// A button of the level select: marks what has been achieved in its level, and unlocks it.
class LevelButtonScript final : public Component {
public:
    static void Describe(Description& type);
    void OnEnable() override;

    /// The saved key of its level.
    std::string LevelName;
    Ref<Image> LevelCompleteIcon, AllChestsIcon;
    /// The tint of an achieved mark.
    Color DefaultColor;
    /// Locked until the first of `LevelNameToOpen` is finished or, for a `BossLevel`, all four are.
    bool CloseLevel = false;
    bool BossLevel = false;
    std::array<std::string, 4> LevelNameToOpen;
    /// When it is shown open but not yet finished: the level that the player has most likely come for.
    Calls onUpNext;
};

}  // namespace ember
