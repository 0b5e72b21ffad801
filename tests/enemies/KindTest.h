#pragma once

#include <ostream>

#include "enemies/EnemyStage.h"

namespace ember {

/// One row of the table of regular enemies.
struct KindRow {
    struct Attack {
        int number = 0;
        /// Where a hero stands who is to be hurt by it.
        float distance = 0;
        /// It is spared the return aura's damage, and needn't hurt.
        bool evasion = false;
        /// It needn't hurt, as a heal doesn't.
        bool harmless = false;
    };
    /// With the hero at `toHero` and `waited` of the wait gone, the first roll is `roll` and it starts `attack`, or 0.
    struct Choice {
        Vec2 toHero{};
        float waited = 0;
        float roll = 0;
        int attack = 0;
    };

    /// As in "YetiCont".
    std::string kind;
    /// Its template in zones/.
    std::string zone;
    /// What it leaves on either difficulty, and in how many pieces on standard.
    float gold = 0;
    int pieces = 0;
    /// The state in which its corpse comes to rest. Empty if nothing is left of it.
    std::string corpse;
    std::vector<Attack> attacks;
    std::vector<Choice> choices;
    /// Its leaps.
    std::vector<EnemyStage::Leap> leaps;

    friend std::ostream& operator<<(std::ostream& out, const KindRow& row) { return out << row.kind; }
};

/// What all regular enemies share. A roster instantiates it with its rows, named by `PrintToStringParamName`.
class KindTest : public testing::TestWithParam<KindRow> {};

}  // namespace ember
