/*
 * Picks the hero's next move by playing candidates out on copies of its phantom and comparing
 * their costs in seconds. Choose starts from the move under way or standing still, goes on to the
 * way, the fight or coins, and adds escapes and ledges when there is risk or, in the air, no
 * current move. Each candidate goes through Consider, which has Try simulate it and Worth price
 * the place where it ends, and keeps the cheapest in best_. best_ and threatened_ build up over
 * these calls and are not reset, so one object serves one decision.
 */
#include "playtest/Tactics.h"

#include <algorithm>
#include <bitset>
#include <ranges>

namespace ember::playtest {
namespace {

/// Every move is followed for at least this many ticks, and at most that many.
constexpr int kHorizon = 48, kLongestMove = 200;
constexpr int kFull = Style::kFullHold;

constexpr Range kSpellRange{3, 62};
constexpr Range kGoodRange{30, 50};
constexpr float kCastHeight = 6;
constexpr float kCommonLeap = 70;
/// An enemy is expected to keep its course for this many ticks.
constexpr int kForesight = 20;

/// The nearest so many count.
constexpr size_t kCoinsInMind = 16;

// In seconds.
constexpr float kHit = 8;
constexpr float kDeath = 500;
constexpr float kLoomingTick = 0.035f;
constexpr float kShotTick = 0.04f;
constexpr float kFirstCoin = 3, kFurtherCoin = 0.2f;
/// Less unease than the first is no risk, and nor is landing less than the second further from the goal.
constexpr float kBearable = 0.4f, kSetback = 2;
constexpr float kBrink = 0.6f;
/// Catching a moving platform by its very end, which the least error turns into a fall.
constexpr float kNarrowLanding = 6;
constexpr float kSteadiness = 0.08f;

/// It stands with its middle over the edge.
bool AtBrink(const Phantom& hero) {
    const Box ground = hero.ground->At(hero.tick);
    return !Range{ground.min.x, ground.max.x}.Contains(hero.feet.x);
}

}  // namespace

// The range goes by the target's centre, but only the stretch from the hand to the nearest part of
// the target must be clear. With the hand at x 0 and a target from 30 to 50, the distance is 40
// and the path is checked up to 30.
bool HasShot(Vec2 feet, const Box& target, const Surroundings& world) {
    const Vec2 hand = feet + Vec2{0, kCastHeight};
    const Vec2 mark{std::clamp(hand.x, target.min.x, target.max.x), hand.y};
    return kSpellRange.Contains(std::abs(target.center().x - hand.x)) && Grown(target, {0, 2}).Contains(mark) &&
           world.IsClear({glm::min(hand, mark), glm::max(hand, mark)});
}

Tactics::Choice Tactics::Choose(const std::optional<Move>& current) {
    // The bonus makes a newcomer beat this move by more than 0.08 seconds, or 0.24 in the air,
    // which stops the hero from wavering between moves that cost nearly the same.
    if (current) Consider(*current, hero_.ground ? kSteadiness : 3 * kSteadiness);
    if (hero_.ground || !current) Consider({Beside(0)});
    const float riskOfStaying = best_.risk;
    if (hero_.ground) {
        intent_.foe ? ConsiderFighting() : ConsiderTheWay();
        if (!intent_.foe && !world_.chase) ConsiderCoins();
    }
    // threatened_ stays set even if the cheapest move avoids the harm, so on the ground any hurt
    // found so far brings in the escapes. In the air only the best move's risk counts, or having
    // no move to carry on with.
    if (hero_.ground ? riskOfStaying > 0 || best_.risk > 0 || threatened_ : best_.risk > 0 || !current) {
        // This passes a reference into best_, which Consider may overwrite meanwhile. Each move
        // offered there has this same aim, so its value stays put.
        if (!hero_.ground) ConsiderEscapes(best_.move.aim);
        for (const float offset : {0.f, -18.f, 18.f, -55.f, 55.f}) ConsiderEscapes(Beside(offset));
        if (best_.risk > kHit / 2 || !hero_.ground || hero_.ground->crumbles) ConsiderLedges(false);
    }
    return best_;
}

void Tactics::ConsiderTheWay() {
    const WayFinder::Advice advice = way_.Advise(hero_);
    Consider({advice.walkTo});
    const bool atBrink = std::abs(advice.walkTo.At(world_, 0).x - hero_.feet.x) < 4;
    // The landing is taken where it will be at kHorizon. With a gap of 60, the leap is due once
    // that is less than 95 from the hero.
    const bool due = !advice.leapTo.empty() &&
                     std::abs(advice.leapTo[0].At(world_, kHorizon).x - hero_.feet.x) < advice.gap + kCommonLeap / 2;
    if (due && (atBrink || hero_.ground->rail || hero_.ground->crumbles)) {
        for (const Aim& aim : advice.leapTo) {
            for (const Style& style : Leaps()) Consider({aim, style});
        }
    }
    if (atBrink) ConsiderLedges(true);
}

void Tactics::ConsiderFighting() {
    const float toFoe = intent_.foe->box.center().x - hero_.feet.x, side = toFoe > 0 ? 1 : -1;
    // A foe 60 to the right gives 60 - 40 = 20, so the hero closes in to the middle of kGoodRange;
    // one at 25 gives -15, and it backs off.
    const Aim spot = Beside(toFoe - side * (kGoodRange.min + kGoodRange.max) / 2);
    for (const Aim& aim : {spot, Beside(-12), Beside(12)}) Consider({aim});
    if (intent_.foe->box.min.y < hero_.feet.y + kCastHeight) return;
    for (const Style& style : {Style{2}, Style{10}, Style{kFull}, Style{kFull, 30}}) {
        for (const Aim& aim : {spot, Beside(0)}) Consider({aim, style});
    }
}

void Tactics::ConsiderCoins() {
    for (const Box& coin : world_.coins | std::views::take(4)) {
        const Vec2 to = coin.center() - hero_.feet;
        if (std::abs(to.y) > 60) continue;
        Consider({Beside(to.x)});
        if (to.y < hero_.size.y || std::abs(to.x) > 40) continue;
        for (const int hold : {2, 10, kFull}) Consider({Beside(to.x), {hold}});
    }
}

/// Tries for the nearest part of each ground in reach.
void Tactics::ConsiderLedges(bool movingOnly) {
    constexpr float kInset = 6;
    for (const Ground& ground : world_.grounds) {
        if (&ground == hero_.ground || (movingOnly && !ground.rail)) continue;
        const Box now = ground.At(0);
        // Ground narrower than 12 gets half its width as inset, or the clamp's lower bound would
        // pass the upper one, which std::clamp does not allow.
        const float inset = std::min(kInset, now.size().x / 2);
        const Vec2 place{std::clamp(hero_.feet.x, now.min.x + inset, now.max.x - inset), now.max.y};
        if (std::abs(place.x - hero_.feet.x) > (hero_.ground ? 1 : 2) * kCommonLeap ||
            std::abs(place.y - hero_.feet.y) > 90)
            continue;
        const Aim aim{ground.rail ? ground.object : nullptr, place + ground.box.min - now.min};
        if (!hero_.ground) {
            ConsiderEscapes(aim);
            continue;
        }
        for (const Style& style : {Style{}, Style{2}, Style{kFull}, Style{kFull, 42}}) Consider({aim, style});
    }
}

void Tactics::ConsiderEscapes(const Aim& aim) {
    constexpr int kNever = Style::kNever;
    static constexpr Style kOnFoot[] = {{}, {.dashAt = 0}, {2}, {kFull}, {kFull, 36}};
    static constexpr Style kAloft[] = {
        {}, {kFull}, {kFull, 36}, {0, 1}, {0, 16}, {0, kNever, 0}, {0, 1, 40}, {0, 16, 0}, {0, 1, kNever, false, true}};
    for (const Style& style : hero_.ground ? std::span<const Style>(kOnFoot) : kAloft) Consider({aim, style});
}

void Tactics::Consider(const Move& move, float bonus) {
    const Trial trial = Try(move);
    const float worth = Worth(trial.end);
    // A ride gets the hero nearer by itself, which is no merit of a move that takes long.
    const float timeWeight = trial.end.ground && trial.end.ground->rail ? 1 : 0.4f;
    const float time = timeWeight * Seconds(trial.end.tick - kHorizon) + 0.1f * Seconds(trial.busy);
    // Only a fresh move pays for its effort; one under way has an age and goes on without paying
    // again.
    const float effort = move.age == 0 ? move.style.effort() : 0;
    const float cost = intent_.haste * time + effort + worth + trial.hurt + trial.unease - trial.gain - bonus;
    threatened_ |= trial.hurt > 0;
    if (cost >= best_.cost) return;

    const bool lost = worth >= WayFinder::kNowhere;
    // The setback goes into the risk alone, since the cost already holds worth. With a haste of 1
    // and 10 seconds left before, a worth above 12 counts as one.
    const bool setBack = !hero_.ground && !intent_.foe && worth > intent_.haste * intent_.lastTimeLeft + kSetback;
    const float fall = lost ? kDeath : setBack ? kSetback : 0;
    const float risk = trial.hurt + fall + (trial.unease > kBearable ? trial.unease : 0);
    best_ = {move, cost, risk, intent_.foe && trial.gain > 0};
}

Tactics::Trial Tactics::Try(Move move) const {
    Trial trial{hero_};
    Phantom& phantom = trial.end;
    std::bitset<kCoinsInMind> taken;
    // A move that is over at tick 20 is still followed to 48, so that danger right after it shows;
    // one that goes on is cut off at 200.
    for (bool over = false; phantom.tick < (over ? kHorizon : kLongestMove);) {
        const Vec2 before = phantom.feet;
        const bool aloft = !phantom.ground;
        phantom.Step(move.Next(phantom, world_), world_);
        if (aloft && phantom.ground && phantom.ground->rail && AtBrink(phantom)) trial.unease += kNarrowLanding;
        const bool soon = phantom.tick <= kHorizon;
        over = move.IsOver(phantom, world_) || (!soon && phantom.ground && phantom.feet == before);
        if (!over) trial.busy = phantom.tick;

        // What is far off may not come to pass, or can be dealt with then.
        const float certainty = std::max(0.2f, 1 - Seconds(phantom.tick) / 1.5f);
        const float danger = Danger(phantom);
        // The worst tick counts, not the sum. At full care a hit 0.75 seconds ahead costs 4 of its
        // 8, and from 1.2 seconds on it stays at a fifth; death is never discounted.
        if (danger >= kHit) {
            trial.hurt = std::max(trial.hurt, danger >= kDeath ? kDeath : kHit * certainty * intent_.care);
        }
        if (danger < kHit && soon) trial.unease += danger * intent_.care;

        if (intent_.foe) {
            const bool canCast = soon && phantom.lockLeft == 0 && (!phantom.ground || phantom.held.run == 0);
            const Box target = intent_.foe->At(std::min(phantom.tick, kForesight));
            if (canCast && HasShot(phantom.feet, target, world_)) trial.gain += kShotTick;
            continue;
        }
        for (size_t i = 0; i < std::min(world_.coins.size(), kCoinsInMind); ++i) {
            if (taken[i] || !world_.coins[i].Overlaps(Grown(phantom.box(), Vec2(-0.5f)))) continue;
            const bool first = taken.none() && !world_.chase;
            trial.gain += intent_.care * (first ? kFirstCoin - Seconds(phantom.tick) / 2 : kFurtherCoin);
            taken.set(i);
        }
    }
    return trial;
}

float Tactics::Danger(const Phantom& phantom) const {
    const Box body = Grown(phantom.box(), Vec2(1.5f));
    // Pits come before the check for dashing and safe ticks, because neither of those helps
    // against them.
    if (std::ranges::any_of(world_.pits, [&](const Box& pit) { return pit.Overlaps(phantom.box()); })) return kDeath;
    float danger = phantom.ground && phantom.ground->crumbles ? kLoomingTick : 0;
    if (phantom.dashing() || phantom.tick < hero_.safeLeft) return danger;
    for (const Hazard& hazard : world_.hazards) {
        if (phantom.tick < hazard.from || phantom.tick > hazard.until) continue;
        // A looming hazard only sets the danger and lets the loop go on, so that a real hit
        // further down the list still wins.
        if (hazard.looming) {
            if (Grown(hazard.At(std::min(phantom.tick, kForesight)), {3, 0}).Overlaps(body)) danger = kLoomingTick;
        } else if (hazard.At(phantom.tick).Overlaps(body)) {
            return hazard.deadly && phantom.tick < kHorizon ? kDeath : kHit;
        }
    }
    return danger;
}

/// What it costs to have ended up there.
float Tactics::Worth(const Phantom& end) const {
    const float timeLeft = way_.TimeLeft(end);
    if (timeLeft >= WayFinder::kNowhere) return timeLeft;
    // AtBrink needs a phantom on the ground. One in the air has left by the return above, since
    // Locate gives it kNowhere.
    const float brink = AtBrink(end) ? kBrink : 0;
    const bool fallen =
        end.feet.y < intent_.lastStand.y - hero_.size.y || timeLeft > intent_.lastTimeLeft + WayFinder::kCutOff / 2;
    const float loss = fallen ? std::max(0.f, timeLeft - intent_.lastTimeLeft) : 0;
    // The lost time counts in full whatever the haste. At a haste of 0.25, falling from 10 seconds
    // left to 14 raises this from 2.5 to 0.25 * 14 + 0.75 * 4 = 6.5, which is 4 more.
    if (!intent_.foe) return brink + intent_.haste * timeLeft + (1 - intent_.haste) * loss;
    const float range = std::abs(intent_.foe->At(kForesight).center().x - end.feet.x) - intent_.foe->box.size().x / 4;
    return brink + loss + std::abs(range - std::clamp(range, kGoodRange.min, kGoodRange.max)) / hero_.speed;
}

/// A place level with the hero, which rides with it.
Aim Tactics::Beside(float offset) const {
    const Vec2 place = hero_.feet + Vec2{offset, 0};
    if (!hero_.ground || !hero_.ground->rail) return {.place = place};
    return {hero_.ground->object, place + hero_.ground->box.min - hero_.ground->At(0).min};
}

}  // namespace ember::playtest
