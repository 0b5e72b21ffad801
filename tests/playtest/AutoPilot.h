#pragma once

#include "engine/Game.h"
#include "playtest/Lookout.h"
#include "playtest/Pilot.h"
#include "playtest/Route.h"
#include "playtest/Tactics.h"

namespace ember::playtest {

/// Plays the running scene to win, with the first gamepad. It follows a route, and fights what it meets on the way.
class AutoPilot final : public Pilot {
public:
    /// The scene must have a hero.
    AutoPilot(Game& game, std::vector<RouteStep> route);
    /// On the route kept for the running scene.
    explicit AutoPilot(Game& game);

    void Act() override;
    std::string Account() const override;

private:
    /// The enemy that it is fighting.
    struct Duel {
        Ref<Object> foe;
        float health = 0;
        int lastHit = 0, lastShot = 0;
    };

    void Look();
    void Decide(const Phantom& phantom);
    void FollowRoute(const Phantom& phantom);
    /// It can't get on without winning, and so goes after enemies wherever they are.
    bool IsCornered() const { return intent_.lastTimeLeft >= WayFinder::kCutOff || hero_->BossLevel; }
    const Foe* PickFoe(const Phantom& phantom);
    bool IsInSight(const Foe& foe, const Phantom& phantom) const;
    void Cast(const Phantom& phantom, Controls& controls);
    bool WantsHeal(const Phantom& phantom) const;
    void CountWounds();
    void Tap(Pad button, bool wanted);
    void Feed(Controls controls);

    Game& game_;
    Ref<HeroController> hero_;
    int ticks_ = 0;

    Lookout lookout_;
    Surroundings world_;  // What is near the hero.
    WayFinder way_, hunt_;
    Tactics::Intent intent_;
    std::optional<Move> move_;
    float risk_ = 0;
    Controls held_;
    int dashAge_ = 0;

    std::vector<RouteStep> route_;
    size_t step_ = 0;
    int stepBegan_ = 0;
    Vec2 goal_{};
    int lingerUntil_ = 0;
    float leastTimeLeft_ = INFINITY;
    int lastProgress_ = 0;

    Duel duel_;
    std::unordered_map<uint32_t, int> shunnedUntil_;  // Enemies that it has failed to hurt, by serial number.
    bool savingMana_ = false;

    float health_ = 0;
    std::map<std::string_view, float> wounds_;  // By what dealt them.
};

}  // namespace ember::playtest
