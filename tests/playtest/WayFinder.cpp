/*
 * Turns a level into a graph of footholds and works out the time from each to a goal. Survey
 * rebuilds the graph when the level has changed and seeks any goal already set anew; Seek picks
 * the foothold for a goal and has Spread fill in time and next, searching backwards. Locate,
 * Advise and Doubt then read those from the foothold under the hero. Leaps are played out by Try
 * with a phantom and remembered by Crossing, so later searches over the same level need not repeat
 * them. Footholds are referred to by index throughout, so whatever holds indices is only good
 * until the next rebuild.
 */
#include "playtest/WayFinder.h"

#include <algorithm>
#include <queue>

namespace ember::playtest {
namespace {

constexpr float kSpacing = 8;
constexpr float kPhaseSpacing = 16;
/// How far from an edge the outermost foothold is.
constexpr float kInset = 2;
/// Heights that differ by less are one floor.
constexpr float kLevel = 0.5f;
constexpr float kHighestLeap = 75, kLongestLeap = 190, kDeepestFall = 400;
/// Each unit by which a leap is longer than an easy one counts for some seconds, so that it takes the ferry like
/// anyone.
constexpr float kEasyLeap = 65, kDaringSeconds = 0.5f;
/// The wait for a moving platform, as reckoned before its timing is known.
constexpr float kBoardingSeconds = 4;
/// Stands in for the speed of a platform that waits for its rider.
constexpr float kTruckSpeed = 25;

float RideSeconds(const Rail& rail, float distance) {
    return distance / (rail.kind == Rail::Kind::Once ? kTruckSpeed : std::max(rail.speed, 1.f));
}
bool Near(const Box& one, const Box& other) {
    return glm::distance(one.min, other.min) + glm::distance(one.max, other.max) < 2;
}

/// Plays a move out, for a phantom that stands at its start. True if it comes straight to its aim.
bool Reaches(Phantom& phantom, Move move, const Surroundings& world) {
    constexpr int kPatience = 240;
    const Vec2 aim = move.aim.place;
    bool flown = false;
    phantom.Step({}, world);
    while (phantom.tick < kPatience) {
        const Vec2 before = phantom.feet;
        phantom.Step(move.Next(phantom, world), world);
        if (std::ranges::any_of(world.pits, [&](const Box& pit) { return pit.Overlaps(phantom.box()); })) return false;
        const Vec2 miss = glm::abs(aim - phantom.feet);
        if (phantom.ground && miss.y < kLevel && miss.x < kInset) return true;
        // Landing anywhere but at the aim ends the try, and so does standing still once the move
        // is older than three ticks, as when a wall blocks it.
        const bool stopped = phantom.ground && (flown || (move.age > 3 && phantom.feet == before));
        const bool fallen = phantom.feet.y < aim.y && phantom.velocity.y < 0 && move.age > move.style.againAt + 1;
        if (stopped || (fallen && !phantom.ground)) return false;
        flown |= !phantom.ground;
    }
    return false;
}

}  // namespace

// Whether a ground is away is not compared, and Survey clears that mark in its own copy, so a
// change in it alone causes no new survey. The lists are matched in order, item by item.
bool WayFinder::Matches(const Surroundings& world) const {
    const auto same = [](const Ground& one, const Ground& other) {
        return one.object.get() == other.object.get() && Near(one.box, other.box) &&
               (!one.rail || std::abs(one.rail->length - other.rail->length) < 1);
    };
    return std::ranges::equal(world.grounds, level_.grounds, same) &&
           std::ranges::equal(world.pits, level_.pits, Near) &&
           std::ranges::equal(world.winds, level_.winds, Near, &Wind::box, &Wind::box);
}

void WayFinder::Survey(const Surroundings& world, const Phantom& hero) {
    // Returning here also keeps crossings_, and with it the seconds that Doubt has added.
    if (Matches(world)) return;
    level_ = {.grounds = world.grounds, .pits = world.pits, .winds = world.winds};
    // A little feebler than the hero, so that no leap on the way has to be perfect.
    model_ = {.size = hero.size,
              .speed = hero.speed * 0.95f,
              .jumpSpeed = hero.jumpSpeed * 0.98f,
              .dashSpeed = hero.dashSpeed};
    ledges_.clear();
    footholds_.clear();
    // The keys are made of foothold indices, so they mean nothing once the footholds are laid out
    // anew.
    crossings_.clear();
    for (Ground& ground : level_.grounds) {
        ground.away = false;
        AddLedge(ground);
    }
    byX_.clear();
    for (int i = 0; i < std::ssize(footholds_); ++i) {
        if (footholds_[i].usable) byX_.push_back(i);
    }
    std::ranges::stable_sort(byX_, {}, [this](int i) { return footholds_[i].place.x; });
    // The goal is taken out first, or Seek would find it unchanged and return without searching
    // the new footholds.
    if (goal_) Seek(*std::exchange(goal_, std::nullopt));
}

void WayFinder::AddLedge(const Ground& ground) {
    const std::optional<Rail>& rail = ground.rail;
    const float width = std::max(ground.box.size().x - 2 * kInset, 0.f);
    // Two columns at least keep part() from dividing by zero, and the rounding keeps neighbours
    // within kSpacing, which walking relies on. A width of 40 gives 7 columns, 6.7 apart.
    const Ledge& ledge = ledges_.emplace_back(Ledge{
        .ground = ground,
        .first = static_cast<int>(footholds_.size()),
        .columns = static_cast<int>(width / kSpacing) + 2,
        .phases = rail ? static_cast<int>(rail->period() / kPhaseSpacing) + 2 : 1,
    });
    const auto part = [](int index, int count) { return static_cast<float>(index) / static_cast<float>(count - 1); };
    for (int phase = 0; phase < ledge.phases; ++phase) {
        const Vec2 offset = rail ? rail->Offset(rail->period() * part(phase, ledge.phases)) : Vec2();
        for (int column = 0; column < ledge.columns; ++column) {
            model_.feet =
                offset + Vec2{ground.box.center().x + width * (part(column, ledge.columns) - 0.5f), ground.box.max.y};
            // Trimmed at top and bottom, so that the floor it stands on does not count as being in
            // the way.
            const Box body = Grown(model_.box(), {0, -kLevel});
            const bool inPit = std::ranges::any_of(level_.pits, [&](const Box& pit) {
                return pit.Overlaps(Grown(body, {kInset, 0}));
            });
            Foothold hold{model_.feet, static_cast<int>(ledges_.size()) - 1, !inPit && level_.IsClear(body)};
            // The test for column 0 must come first: back() is the left neighbour only from column
            // 1 on, and the list may still be empty before.
            hold.brink = column == 0 || column == ledge.columns - 1 || !footholds_.back().usable;
            if (column > 0 && !hold.usable) footholds_.back().brink = true;
            if (rail && (phase > 0 || rail->kind != Rail::Kind::Once)) {
                // The same column one row earlier, with row 0 following the last row. With first
                // 10, 5 columns and 4 phases, column 2 of row 0 is reached from 27, and that of
                // row 1 from 12.
                hold.rideFrom = ledge.first + (phase + ledge.phases - 1) % ledge.phases * ledge.columns + column;
            }
            footholds_.push_back(hold);
        }
    }
}

void WayFinder::Seek(Vec2 place) {
    if (goal_ && glm::distance(*goal_, place) < 1) return;
    goal_ = place;
    // Ground above the place counts six times as much as ground below it: a foothold 20 lower adds
    // 10, one 20 higher adds 60. That favours the floor beneath the goal.
    const auto remoteness = [&](int i) {
        const Vec2 to = place - footholds_[i].place;
        const bool moves = ledges_[footholds_[i].ledge].ground.rail.has_value();
        return std::abs(to.x) + (to.y > -kInset ? std::abs(to.y) / 2 : -3 * to.y) + (moves ? kSpacing : 0);
    };
    goalFoothold_ = byX_.empty() ? kNone : std::ranges::min(byX_, {}, remoteness);
    Spread();
}

// Dijkstra's search, backwards from the goal. A leap is queued at the least that it could take and tried only if it
// still matters when its turn comes, which few do.
void WayFinder::Spread() {
    // The default comparison goes through the members in order, so time has to stay first for the
    // queue to give out the soonest lead.
    struct Lead {
        float time;
        int from, to;
        bool proven;
        auto operator<=>(const Lead&) const = default;
    };
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
    for (const int i : byX_) {
        Foothold& hold = footholds_[i];
        hold.time = kNowhere;
        const Vec2 to = *goal_ - hold.place;
        if (i == goalFoothold_) leads.push({std::abs(to.x) / model_.speed, i, kNone, true});
        // These leads let footholds without a way to the goal settle too, at kCutOff or more and
        // less the nearer they are. A real connection normally comes in below that and wins.
        if (hold.rideFrom == kNone) leads.push({kCutOff + 4 * glm::length(to) / model_.speed, i, kNone, true});
    }
    while (!leads.empty()) {
        const Lead lead = leads.top();
        leads.pop();
        Foothold& hold = footholds_[lead.from];
        if (hold.time < kNowhere) continue;
        // If the goal side has 3 seconds and the leap takes at least 1, the lead comes up at 4.
        // Should playing it out give 1.6, it goes back in at 4.6, and anything quicker gets its
        // turn first.
        if (!lead.proven) {
            const float time = footholds_[lead.to].time + Crossing(lead.from, lead.to);
            if (time < kNowhere) leads.push({time, lead.from, lead.to, true});
            continue;
        }
        hold.time = lead.time;
        hold.next = lead.to;
        if (hold.rideFrom != kNone && footholds_[hold.rideFrom].usable) {
            const Rail& rail = *ledges_[hold.ledge].ground.rail;
            leads.push({hold.time + RideSeconds(rail, kPhaseSpacing), hold.rideFrom, lead.from, true});
        }
        const auto x = [this](int i) { return footholds_[i].place.x; };
        for (auto i = std::ranges::lower_bound(byX_, hold.place.x - kLongestLeap, {}, x);
             i != byX_.end() && x(*i) <= hold.place.x + kLongestLeap; ++i) {
            if (footholds_[*i].time < kNowhere || !IsWorthTrying(footholds_[*i], hold)) continue;
            leads.push({hold.time + LeastTime(footholds_[*i], hold), *i, lead.from, false});
        }
    }
}

bool WayFinder::IsWorthTrying(const Foothold& from, const Foothold& to) const {
    const float across = std::abs(to.place.x - from.place.x), up = to.place.y - from.place.y;
    if (from.ledge == to.ledge && from.rideFrom != kNone) {
        return std::abs(&from - &to) == 1 && across <= kSpacing && std::abs(up) < kLevel;
    }
    // A leap up by 40 may go 150 across. Downward this allows more than kLongestLeap, but Spread
    // looks no further than that to either side.
    if (up > kHighestLeap || up < -kDeepestFall || across > kLongestLeap - up) return false;
    if (std::abs(up) < kLevel) return across <= kSpacing || (from.brink && to.brink);
    return (from.brink && (to.brink || across < 5 * kSpacing)) || (to.brink && across < 3 * kSpacing) ||
           across <= kSpacing / 2;
}

/// Leaps count the ground that they cover as if it were walked as well, which keeps them short.
float WayFinder::LeastTime(const Foothold& from, const Foothold& to) const {
    const Vec2 gap = glm::abs(to.place - from.place);
    if (gap.y < kLevel && gap.x <= kSpacing && (from.ledge == to.ledge || !ledges_[to.ledge].ground.rail)) {
        return gap.x / model_.speed;
    }
    // At a speed of 100, a level leap of 65 comes to 0.5 + 0.78 = 1.28 seconds, and one of 100 to
    // 0.5 + 17.5 + 1.2 = 19.2. Spread needs this to be no more than what Crossing gives, so Try
    // may only add to it.
    const Ground& ground = ledges_[to.ledge].ground;
    return 0.5f + std::max(0.f, gap.x - kEasyLeap) * kDaringSeconds + 1.2f * gap.x / model_.speed + gap.y / 200 +
           (ground.rail ? kBoardingSeconds : 0) + (ground.crumbles ? 0.5f : 0);
}

// The key holds `from` in its upper half and `to` in the lower, so `to` must not be kNone, whose
// sign would spill into the upper half. The reference lets Doubt change the stored time.
float& WayFinder::Crossing(int from, int to) {
    const auto [entry, fresh] = crossings_.try_emplace(int64_t{from} << 32 | to);
    if (fresh) entry->second = LeastTime(footholds_[from], footholds_[to]) + Try(footholds_[from], footholds_[to]);
    return entry->second;
}

/// What the easiest leap between two footholds adds to the least time, with moving platforms held still.
float WayFinder::Try(const Foothold& from, const Foothold& to) const {
    const Box span{glm::min(from.place, to.place), glm::max(from.place, to.place)};
    Surroundings near = level_.Within(Grown(Shifted(span, {0, kHighestLeap / 2}), {kSpacing, kHighestLeap}));
    std::erase_if(near.grounds, [](const Ground& ground) { return ground.rail.has_value(); });
    // Both ends must be elements of footholds_, as their index comes from their address. The two
    // platforms go back in without a rail, each shifted to where it is when its foothold's row
    // comes round.
    for (const Foothold* hold : {&from, &to}) {
        const Ground& ground = ledges_[hold->ledge].ground;
        const Vec2 offset = hold->place - AimAt(static_cast<int>(hold - footholds_.data())).place;
        if (ground.rail) near.grounds.push_back({.box = Shifted(ground.box, offset), .thin = ground.thin});
    }
    // The first style that arrives settles the result, so the order of Leaps() matters. Skipped
    // beforehand are drops to places no lower or through solid ground, and rising first to places
    // no higher.
    for (const Style& style : Leaps()) {
        if (style.drop && (span.max.y == to.place.y || !ledges_[from.ledge].ground.thin)) continue;
        if (style.swerve != 0 && (!from.brink || span.size().x > 3 * kSpacing)) continue;
        if (style.riseFirst && span.min.y == to.place.y) continue;
        Phantom phantom = model_;
        phantom.feet = from.place;
        if (!Reaches(phantom, {{.place = to.place}, style}, near)) continue;
        const float delay = std::max(0.f, Seconds(phantom.tick - 2) - span.size().x / model_.speed);
        return style.effort() + delay + (style.hold > 0 ? 0.3f : 0);
    }
    return kNowhere;
}

std::pair<int, float> WayFinder::Locate(const Phantom& hero) const {
    std::pair<int, float> best{kNone, kNowhere};
    if (!hero.ground) return best;
    const auto ledge = std::ranges::find(ledges_, hero.ground->object.get(),
                                         [](const Ledge& each) { return each.ground.object.get(); });
    if (ledge == ledges_.end()) return best;

    int row = ledge->first;
    float wait = 0;
    if (const std::optional<Rail>& rail = hero.ground->rail) {
        // The hero is matched to the next row that the platform reaches. A period of 100 has 8
        // rows 14.3 apart, so at phase 30 that is row 3, at 42.9, and the ride of 12.9 until then
        // is added as a wait.
        const float stretch = rail->period() / static_cast<float>(ledge->phases - 1), phase = rail->PhaseAt(hero.tick);
        const int coming = std::clamp(static_cast<int>(std::ceil(phase / stretch)), 0, ledge->phases - 1);
        row += coming * ledge->columns;
        wait = RideSeconds(*rail, static_cast<float>(coming) * stretch - phase);
    }
    // The hero's distance from the platform's present left end, carried over to where the platform
    // was surveyed.
    const float x = hero.feet.x - hero.ground->At(hero.tick).min.x + ledge->ground.box.min.x;
    for (int i = row; i < row + ledge->columns; ++i) {
        const float across =
            std::abs(footholds_[i].place.x - footholds_[row].place.x + footholds_[ledge->first].place.x - x);
        if (across > kSpacing || !footholds_[i].usable) continue;
        // Near the goal the distance to its exact x counts, since the foothold's own time would
        // not shrink as the hero closes in.
        const float time = i == goalFoothold_ ? std::abs(AimAt(i).place.x - x) / model_.speed
                                              : footholds_[i].time + across / model_.speed;
        if (time + wait < best.second) best = {i, time + wait};
    }
    return best;
}

WayFinder::Advice WayFinder::Advise(const Phantom& hero) const {
    constexpr float kLookAhead = 50;
    const int here = Locate(hero).first;
    if (here == kNone) return {{.place = hero.feet}};
    int brink = WalkFrom(here, kLookAhead);
    Advice advice{AimAt(brink)};
    // On a platform, the way waits until the platform has got there.
    while (footholds_[brink].next != kNone && footholds_[brink].rideFrom != kNone &&
           footholds_[footholds_[brink].next].ledge == footholds_[brink].ledge) {
        // This comes to an end because next leads to a foothold that Spread settled earlier, so
        // the chain can't form a ring. The same holds for WalkFrom.
        brink = footholds_[brink].next;
        advice.walkTo = AimAt(brink);
    }
    if (const int landing = footholds_[brink].next; landing != kNone && !IsWalk(brink)) {
        advice.gap = std::abs(footholds_[landing].place.x - footholds_[brink].place.x);
        advice.leapTo = {AimAt(landing), AimAt(WalkFrom(landing, kLookAhead / 2))};
    }
    return advice;
}

void WayFinder::Doubt(const Phantom& hero) {
    const int here = Locate(hero).first;
    const int brink = here == kNone ? kNone : WalkFrom(here, kSpacing);
    // With a foothold found, Locate has made sure that the hero has ground, so reading its rail
    // has to come after the check for kNone.
    if (brink == kNone || footholds_[brink].next == kNone || IsWalk(brink) || hero.ground->rail) return;
    if (ledges_[footholds_[footholds_[brink].next].ledge].ground.rail) return;  // It may just be slow in coming.
    // Repeated doubts add up, 4 seconds each, until Spread finds another way shorter.
    Crossing(brink, footholds_[brink].next) += kBoardingSeconds;
    Spread();
}

bool WayFinder::IsWalk(int from) const {
    const Foothold& hold = footholds_[from];
    if (hold.next == kNone || hold.rideFrom != kNone || ledges_[footholds_[hold.next].ledge].ground.rail) return false;
    const Vec2 gap = glm::abs(footholds_[hold.next].place - hold.place);
    return gap.y < kLevel && gap.x <= kSpacing;
}

int WayFinder::WalkFrom(int from, float distance) const {
    int to = from;
    // The distance is checked before each step, so the result may lie up to one step beyond it.
    while (IsWalk(to) && std::abs(footholds_[to].place.x - footholds_[from].place.x) < distance) {
        to = footholds_[to].next;
    }
    return to;
}

Aim WayFinder::AimAt(int foothold) const {
    const Ledge& ledge = ledges_[footholds_[foothold].ledge];
    if (ledge.ground.rail) {
        // The aim is always given in row 0 and rides with the object. With first 10 and 5 columns,
        // foothold 27 becomes 10 + 17 % 5 = 12.
        return {ledge.ground.object, footholds_[ledge.first + (foothold - ledge.first) % ledge.columns].place};
    }
    Vec2 place = footholds_[foothold].place;
    // Footholds are up to kSpacing apart, so the last stretch aims at the goal itself, held within
    // the ends of the ground.
    if (foothold == goalFoothold_ && std::abs(goal_->x - place.x) < kSpacing) {
        place.x = std::clamp(goal_->x, ledge.ground.box.min.x, ledge.ground.box.max.x);
    }
    return {.place = place};
}

}  // namespace ember::playtest
