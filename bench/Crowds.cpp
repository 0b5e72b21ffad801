// How a tick's cost grows with the number of things in play.

#include <fmt/core.h>

#include "Budget.h"
#include "enemies/common/EnemyController.h"

namespace ember {
namespace {

constexpr std::string_view kMover = R"(
layer: EnemyHitbox
Volume: {size: [6, 12]}
Body: {bodyType: kinematic, velocity: [20, 0]}
ClipPlayer: {clip: {length: 1, loop: true, tracks: {Arm.angle: {0: 0, 0.5: 90, 1: 0}}}}
children:
  Arm: {at: [3, 4], layer: HeroIntake, Volume: {size: [8, 2], offset: [4, 0]}})";

constexpr std::string_view kField = R"(
from: play
children:
  Floor: {tag: Ground, layer: Ground, Collider: {size: [22000, 20], offset: [10000, -10]}})";

/// `count` copies of a template in a row that starts well clear of the hero, enemies among them set on it.
class Crowd {
public:
    Crowd(std::string_view member, int count) : game_(shipped_.content, {}) {
        shipped_.content.Provide("scenes/Field.yaml", std::string(kField));
        shipped_.content.Provide("templates/mover.yaml", std::string(kMover));
        game_.scenes.Load("Field");
        game_.Advance();
        for (int i = 0; i < count; ++i) {
            game_.scene().Spawn(shipped_.content.LoadTemplate(member), {600 + 10 * i, 0, 0});
        }
        game_.Advance();
        for (EnemyController* enemy : game_.scene().FindAll<EnemyController>()) enemy->AGR();
        for (int i = 0; i < 180; ++i) game_.Advance();
    }

    void Tick() { meter.Tick(game_); }

    TickMeter meter;

private:
    Shipped shipped_;
    Game game_;
};

// A skeleton is some 30 KB of objects and components. Ticked in long turns, a hundred stay in a core's caches from one
// tick to the next and a thousand don't, so the ratio followed the caches and whatever else shared them: 11 to 18 for
// the same code. Ticked one after the other, each crowd finds the caches as the other left them, and the ratio follows
// the code: 6 to 10, the same when another 0 to 64 MB goes through the caches before each tick, with the tick's fixed
// costs weighing on the hundred. Past some 2,500 bodies, Box2D's island solver outgrows its fixed stack of 100 KB and
// allocates at each step, so the crowds stay below that.
std::string CompareCrowds(std::string_view member) {
    Crowd few(member, 100);
    Crowd many(member, 1000);
    for (int tick = 0; tick < 600; ++tick) {
        few.Tick();
        many.Tick();
    }
    const double fewTicks = few.meter.Quantile(0.5);
    const double manyTicks = many.meter.Quantile(0.5);
    return fmt::format("100: {:.3f} ms, 1000: {:.3f} ms ", fewTicks, manyTicks) +
           Judge(budgets::kCrowd, manyTicks / fewTicks) +
           Judge(budgets::kAllocations, static_cast<double>(few.meter.idleAllocations + many.meter.idleAllocations));
}

}  // namespace

void MeasureCrowds() {
    Measure("MovingVolumes", [] { return CompareCrowds("mover"); });
    Measure("PursuingEnemies", [] { return CompareCrowds("enemies/skeleton/skeleton"); });
}

}  // namespace ember
