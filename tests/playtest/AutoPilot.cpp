/*
 * Steers the hero through a scene by gamepad, one tick at a time. At intervals Look gathers the
 * surroundings and Decide picks a move from the route, the enemies and the risk; in the ticks
 * between, that move goes on yielding controls. Cast adds spells and healing to them, and Feed
 * sends them to the pad. What was sent is kept in held_, from which the next tick's Phantom, a
 * model of the hero, is made. Time is counted in ticks_, which stands still while the hero can't
 * be steered, so that no deadline runs out meanwhile.
 */
#include "playtest/AutoPilot.h"

#include <fmt/core.h>

#include <algorithm>

#include "enemies/common/EnemyStats.h"
#include "engine/physics/Shape.h"
#include "engine/ui/Widgets.h"
#include "hero/HeroController.h"
#include "hero/HeroStats.h"
#include "level/EndLevelScript.h"
#include "shell/SavedKeys.h"

namespace ember::playtest {
namespace {

/// How far about the hero things are taken into account, and how far enemies are fought unless they bar the way.
constexpr Vec2 kNear{220, 420};
constexpr Vec2 kSight{72, 55};
/// Casting stops under the first share of the mana, and resumes at the second.
constexpr Range kManaReserve{0.15f, 0.6f};
constexpr float kHealBelow = 0.4f;
/// So many seconds from a place count as there.
constexpr float kArrived = 0.15f;
// A move that has gone on for this many ticks in the air, at less than the speed below, is taken
// for teetering.
constexpr int kTeetering = 5 * kSecond;
constexpr float kTeeteringSpeed = 15;

// Zero inside the box, otherwise the way to its nearest point. From (13, 14) to a box between (0,
// 0) and (10, 10) it is 5.
float Distance(const Box& box, Vec2 point) { return glm::distance(glm::clamp(point, box.min, box.max), point); }

}  // namespace

AutoPilot::AutoPilot(Game& game, std::vector<RouteStep> route)
    : game_(game), hero_(FindHero(game.scene())), route_(std::move(route)) {
    // Serves as the goal until a route step without a wait sets another.
    goal_ = {hero_->InHub ? hero_->position().x : hero_->StartPosX, hero_->position().y};
    health_ = hero_->HS->health;
}

AutoPilot::AutoPilot(Game& game) : AutoPilot(game, ReadRoute(RouteFile(game.scenes.name()), game.scene())) {}

void AutoPilot::Act() {
    if (!hero_) return;
    // Comes before the early return, so that damage is also counted while the hero is out of
    // control.
    CountWounds();
    if (!hero_->isHeroControl || hero_->StartRun || hero_->Dead) {
        // Forgotten along with the release of the pad, or the next Phantom would be made as if the
        // old controls were still held.
        held_ = {};
        return game_.input.ReleasePad(0);
    }
    // Zero in the tick in which a dash is first seen, and -1 while there is none.
    dashAge_ = hero_->Dash ? dashAge_ + 1 : -1;
    const int sinceLook = ticks_ % Lookout::kInterval;
    // The very first tick is a look, so world_ and move_ are filled before they are used. The
    // Phantom is made after it, because Look replaces the world_ that it is built on.
    if (sinceLook == 0) Look();
    const Phantom phantom = Phantom::Of(*hero_, world_, held_, dashAge_, sinceLook);
    if (sinceLook == 0) Decide(phantom);
    Controls controls = move_->Next(phantom, world_);
    Cast(phantom, controls);
    Feed(controls);
    ++ticks_;
}

void AutoPilot::Look() {
    const Surroundings level = lookout_.Look(game_.scene());
    const Phantom phantom = Phantom::Of(*hero_, level, held_, dashAge_);
    // Not at every look, because a gate that is opening changes the level each time.
    if (ticks_ % (kSecond / 2) == 0) way_.Survey(level, phantom);
    world_ = level.Within(Grown(phantom.box(), kNear));
    std::ranges::stable_sort(world_.coins, {}, [&](const Box& coin) { return Distance(coin, phantom.feet); });
    // Everywhere in the level, not just nearby, since an enemy far off may be what bars the way.
    if (IsCornered()) world_.foes = level.foes;
}

void AutoPilot::Decide(const Phantom& phantom) {
    FollowRoute(phantom);

    const Foe* foe = world_.chase ? nullptr : PickFoe(phantom);
    // An enemy that is out of sight or shunned is walked towards, not fought. An unknown serial
    // number reads as 0, which is never later than ticks_.
    const bool hunting = foe && (!IsInSight(*foe, phantom) || shunnedUntil_[foe->object->serial()] > ticks_);
    if (foe) lingerUntil_ = ticks_ + kSecond;

    intent_.foe = hunting ? nullptr : foe;
    const bool idle = step_ == route_.size() || route_[step_].wait > 0 || ticks_ < lingerUntil_;
    intent_.haste = idle && !foe && !world_.chase ? 0 : 1;
    // What can't be got past unhurt has to be got past all the same.
    intent_.care = 1 / std::max(1.f, Seconds(ticks_ - lastProgress_) - 6);
    // A copy, because IsCornered and Account read intent_ and must go on seeing the time left on
    // the route, not on the hunt.
    Tactics::Intent intent = intent_;
    if (hunting) {
        hunt_.Survey(way_.level(), phantom);
        // On a grid, so that a foe that shuffles about doesn't start the search anew at every look.
        hunt_.Seek(glm::round(Vec2{foe->box.center().x, foe->box.min.y} / Vec2{16, 4}) * Vec2{16, 4});
        intent.lastTimeLeft = phantom.ground ? hunt_.TimeLeft(phantom) : WayFinder::kCutOff;
    }
    if (move_ && move_->IsOver(phantom, world_)) move_.reset();
    // No fall is so long: it teeters on a corner, where the least step either way settles it.
    if (move_ && !phantom.ground && move_->age > kTeetering && std::abs(phantom.velocity.y) < kTeeteringSpeed) {
        // One body width in the direction that the hero faces.
        move_ = Move{{.place = phantom.feet + Vec2{phantom.size.x * static_cast<float>(phantom.facing), 0}}};
        return;
    }
    const Tactics::Choice choice = Tactics(world_, phantom, hunting ? hunt_ : way_, intent).Choose(move_);
    move_ = choice.move;
    // Hunting and dodging are good reasons not to shoot, so they don't count towards giving up the
    // duel.
    if (choice.shot || hunting || risk_ > 0) duel_.lastShot = ticks_;
    risk_ = choice.risk;
}

void AutoPilot::FollowRoute(const Phantom& phantom) {
    // A step with a wait keeps the goal of the step before it.
    if (step_ < route_.size() && route_[step_].wait == 0) goal_ = route_[step_].Place();
    way_.Seek(goal_);
    const float timeLeft = way_.TimeLeft(phantom);
    // Leaves the last stand and time left as they were when the way was last known.
    if (timeLeft >= WayFinder::kNowhere) return;
    intent_.lastStand = phantom.feet;
    intent_.lastTimeLeft = timeLeft;
    // Progress means beating the best time by over half a second: after 4 s, only less than 3.5 s
    // counts. This keeps small wavering from passing for progress. With the route done, there is
    // nothing to be late for.
    if (step_ == route_.size() || timeLeft < leastTimeLeft_ - 0.5f) {
        leastTimeLeft_ = timeLeft;
        lastProgress_ = ticks_;
    }
    if (step_ == route_.size()) return;

    if (route_[step_].IsDone(timeLeft < kArrived, phantom.ground->object, Seconds(ticks_ - stepBegan_))) {
        // Gold takes a while to fly out and come down.
        if (route_[step_].IsChest()) lingerUntil_ = ticks_ + 2 * kSecond;
        ++step_;
        stepBegan_ = ticks_;
        // Makes the next look count as progress on the new step, whatever its distance.
        leastTimeLeft_ = INFINITY;
    } else if (ticks_ > lastProgress_ && (ticks_ - lastProgress_) % (5 * kSecond) == 0) {
        // Comes round at multiples of five seconds without progress, not at every look.
        way_.Doubt(phantom);
    }
}

bool AutoPilot::IsInSight(const Foe& foe, const Phantom& phantom) const {
    const Vec2 eye = phantom.box().center(), mark = glm::clamp(eye, foe.box.min, foe.box.max);
    // Height is measured from where the hero last stood, not from the hero, so that a jump doesn't
    // bring enemies in and out of sight. The nearest point of the foe must be 2 to 59 above that
    // stand.
    if (std::abs(mark.x - eye.x) > kSight.x || !Range{-2, kSight.y}.Contains(mark.y - intent_.lastStand.y - 4)) {
        return false;
    }
    // Straight up from the hero, and then across.
    const float height = std::max(mark.y, foe.box.min.y + 3);
    // Both legs must be clear. The smaller coordinate goes first, whichever side the foe is on.
    return world_.IsClear({{std::min(eye.x, mark.x), height}, {std::max(eye.x, mark.x), height}}) &&
           world_.IsClear({{eye.x, std::min(eye.y, height)}, {eye.x, std::max(eye.y, height)}});
}

const Foe* AutoPilot::PickFoe(const Phantom& phantom) {
    const bool cornered = IsCornered();
    const Foe* pick = nullptr;
    float nearest = cornered ? INFINITY : kNear.x;
    for (const Foe& foe : world_.foes) {
        const bool fair = IsInSight(foe, phantom) && shunnedUntil_[foe.object->serial()] <= ticks_;
        const bool same = foe.object.get() == duel_.foe.get();
        // An enemy that is hidden or shunned counts as 440 farther away. That puts it beyond the
        // limit of 220 unless the hero is cornered, and then behind fair ones that are closer than
        // that. The bonus of 10 keeps the hero from wavering between two enemies.
        const float distance = Distance(foe.box, phantom.feet) + (fair ? 0 : 2 * kNear.x) - (same ? 10 : 0);
        if (distance < nearest) std::tie(pick, nearest) = std::pair(&foe, distance);
    }
    if (!pick) return nullptr;

    const float health = pick->stats->health;
    if (pick->object.get() != duel_.foe.get()) duel_ = {pick->object, health, ticks_, ticks_};
    // A new duel starts with the enemy's present health, so only a later loss counts as a hit.
    if (health < std::exchange(duel_.health, health)) lastProgress_ = duel_.lastHit = ticks_;
    if (ticks_ - duel_.lastHit > 6 * kSecond || ticks_ - duel_.lastShot > 2 * kSecond) {
        // The enemy is still returned in this look, and Decide, finding it shunned, hunts it
        // instead of fighting it.
        shunnedUntil_[pick->object->serial()] = ticks_ + (cornered ? 2 : 4) * kSecond;
        duel_ = {};
    }
    return pick;
}

bool AutoPilot::WantsHeal(const Phantom& phantom) const {
    const bool safe = (risk_ == 0 || phantom.safeLeft > kSecond / 2) && !world_.chase;
    const bool steady = phantom.ground && !phantom.ground->crumbles;
    return hero_->HealNumber > 0 && hero_->HS->health < kHealBelow * hero_->HS->maxHealth && safe && steady;
}

void AutoPilot::Cast(const Phantom& phantom, Controls& controls) {
    const float mana = hero_->HS->mana / hero_->HS->maxMana;
    // Two thresholds keep this from flickering. Saving starts below 15% and lasts until the mana
    // is back at 60%.
    savingMana_ = mana < (savingMana_ ? kManaReserve.max : kManaReserve.min);
    const bool free = !hero_->SkillUse && !hero_->LockAnim && !controls.dash && !(phantom.ground && controls.jump);
    const bool heal = free && WantsHeal(phantom);
    Tap(Pad::Y, heal);

    // Casting turns the hero the way that is held, and on the ground it stops the hero.
    int side = 0;
    for (const Foe& foe : world_.foes) {
        const int toward = foe.box.center().x > phantom.feet.x ? 1 : -1;
        // Aims from the height at which the hero will be in a tenth of a second.
        const Vec2 feet = phantom.feet + Vec2{0, phantom.velocity.y * 0.1f};
        const bool handy = controls.run == 0 || (!phantom.ground && (controls.run == toward || intent_.foe));
        // The first enemy within a shot sets the side, but the one being fought overrules it.
        if (handy && HasShot(feet, foe.At(10), world_) && (side == 0 || &foe == intent_.foe)) side = toward;
    }
    const bool attack = side != 0 && free && !heal && !savingMana_;
    int slot = 0;
    // Spell 1 comes last, so it wins when both are ready.
    for (const int each : {2, 1}) {
        const bool ready = game_.store.Has(keys::AddSpellEquip(each)) && !hero_->SkillCooldown[each - 1];
        if (ready && attack && phantom.ground && risk_ == 0 && mana > kManaReserve.max) slot = each;
    }
    const bool opening = !hero_->Attack || hero_->AttackCanCombo;
    if (attack && (opening || slot != 0) && side != phantom.facing) controls.run = side;
    Tap(Pad::LeftShoulder, slot == 1);
    Tap(Pad::RightShoulder, slot == 2);
    // Once a lightning attack has begun, the button is held down, where other spells are tapped.
    if (hero_->mainSpell() == MainSpell::Lightning && hero_->Attack) {
        return game_.input.SetPadButton(0, Pad::X, attack && side == phantom.facing);
    }
    Tap(Pad::X, attack && opening && slot == 0);
}

/// Presses a button in every other tick for as long as it is wanted.
void AutoPilot::Tap(Pad button, bool wanted) {
    game_.input.SetPadButton(0, button, wanted && !game_.input.firstPad(button).held());
}

void AutoPilot::Feed(Controls controls) {
    held_ = controls;
    game_.input.SetPadStick(0, {controls.run, controls.down ? -1 : 0});
    game_.input.SetPadButton(0, Pad::B, controls.dash);
    // While a chest's or a lever's button is selected, the jump button presses that. In the hub, only the goal's is
    // wanted.
    if (game_.scene().widgets().selected() && hero_->OnGround) {
        return Tap(Pad::A, !hero_->InHub || std::abs(goal_.x - hero_->position().x) < 4);
    }
    game_.input.SetPadButton(0, Pad::A, controls.jump);
}

void AutoPilot::CountWounds() {
    // Healing makes this negative and is passed over, but health_ is brought up to date either
    // way.
    const float loss = std::exchange(health_, hero_->HS->health) - hero_->HS->health;
    if (loss <= 0) return;
    std::string_view cause = "a burn";
    // A stagger less than two ticks old marks a blow, which is blamed on the nearest pit or
    // hazard. Any other loss is put down as a burn.
    if (hero_->staggerCooldown && hero_->staggerCooldown.timer < Seconds(2)) {
        float nearest = INFINITY;
        const auto blame = [&](const Box& box, std::string_view name) {
            const float distance = Distance(box, hero_->center());
            if (distance < nearest) std::tie(nearest, cause) = std::pair(distance, name);
        };
        for (const Box& pit : world_.pits) blame(pit, "a pit");
        for (const Hazard& hazard : world_.hazards) blame(hazard.box, hazard.source);
    }
    // The keys are views, so the text that a hazard's source refers to must outlive this map.
    wounds_[cause] += loss;
}

std::string AutoPilot::Account() const {
    if (!hero_) return {};
    const Vec3 at = hero_->position();
    std::string account = fmt::format("{}: at ({:.0f}, {:.0f})", game_.scenes.name(), at.x, at.y);
    if (step_ < route_.size()) {
        account +=
            fmt::format(", on step {} ({}) for {:.0f} s", step_ + 1, route_[step_].text, Seconds(ticks_ - stepBegan_));
        if (intent_.lastTimeLeft >= WayFinder::kCutOff) account += ", to which it sees no way";
    }
    if (duel_.foe && duel_.health > 0 && intent_.foe) {
        account += fmt::format(", fighting {} ({:.0f} health left)", duel_.foe->name(), duel_.health);
    }
    for (const EndLevelScript* exit : game_.scene().FindAll<EndLevelScript>()) {
        account += fmt::format("; chests {}/{}", exit->NumberOfOpenChests, exit->NumberOfChestsMax);
    }
    account +=
        fmt::format("; heals used {}/{}; hurt by:", hero_->MaxHealNumber - hero_->HealNumber, hero_->MaxHealNumber);
    std::vector<std::pair<std::string, float>> wounds(wounds_.begin(), wounds_.end());
    std::ranges::stable_sort(wounds, std::greater(), &std::pair<std::string, float>::second);
    for (const auto& [cause, damage] : wounds) account += fmt::format(" {} {:.0f},", cause, damage);
    if (wounds.empty()) return account + " nothing";
    // Takes off the comma after the last cause.
    account.pop_back();
    return account;
}

}  // namespace ember::playtest
