#pragma once

#include "playtest/WayFinder.h"

namespace ember::playtest {

/// Whether a spell cast by a hero standing at `feet` would reach a box.
bool HasShot(Vec2 feet, const Box& target, const Surroundings& world);

/// One decision: plays a number of moves out with a phantom, and picks the one that costs the fewest seconds, counting
/// hits as time lost and gold and chances to cast as time won.
class Tactics {
public:
    struct Choice {
        Move move;
        float cost = INFINITY;
        /// The part of the cost that is for being hurt or falling.
        float risk = 0;
        /// It gives a chance to cast at the foe.
        bool shot = false;
    };

    struct Intent {
        /// The one to fight, in place of following the way.
        const Foe* foe = nullptr;
        /// How much getting on matters, and how much getting hurt and gold do: each from 0 to 1.
        float haste = 1, care = 1;
        /// Where the hero last stood, and the time from there.
        Vec2 lastStand{};
        float lastTimeLeft = 0;
    };

    /// The coins of `world` must be in order, nearest first.
    Tactics(const Surroundings& world, const Phantom& hero, const WayFinder& way, const Intent& intent)
        : world_(world), hero_(hero), way_(way), intent_(intent) {}

    /// `current` is the move under way, which has the benefit of the doubt.
    Choice Choose(const std::optional<Move>& current);

private:
    /// How a move played out.
    struct Trial {
        Phantom end;
        /// The ticks until it was over.
        int busy = 0;
        /// In seconds: for being hit, for standing where a blow may fall, and for gold or chances to cast.
        float hurt = 0, unease = 0, gain = 0;
    };

    void ConsiderTheWay();
    void ConsiderFighting();
    void ConsiderCoins();
    void ConsiderLedges(bool movingOnly);
    void ConsiderEscapes(const Aim& aim);
    void Consider(const Move& move, float bonus = 0);
    Trial Try(Move move) const;
    float Danger(const Phantom& phantom) const;
    float Worth(const Phantom& end) const;
    Aim Beside(float offset) const;

    const Surroundings& world_;
    const Phantom& hero_;
    const WayFinder& way_;
    Intent intent_;
    Choice best_;
    bool threatened_ = false;  // Some move that was tried gets the hero hurt.
};

}  // namespace ember::playtest
