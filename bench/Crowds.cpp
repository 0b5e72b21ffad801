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

/// Stands `count` copies of a template in a row that starts well clear of the hero, and ticks them.
TickMeter TickCrowd(std::string_view member, int count) {
    Shipped shipped;
    shipped.content.Provide("scenes/Field.yaml", std::string(kField));
    shipped.content.Provide("templates/mover.yaml", std::string(kMover));
    Game game(shipped.content, {});
    game.scenes.Load("Field");
    game.Advance();
    for (int i = 0; i < count; ++i) {
        game.scene().Spawn(shipped.content.LoadTemplate(member), {600 + 10 * i, 0, 0});
    }
    game.Advance();
    for (EnemyController* enemy : game.scene().FindAll<EnemyController>()) enemy->AGR();

    for (int i = 0; i < 180; ++i) game.Advance();
    TickMeter meter;
    for (int i = 0; i < 600; ++i) meter.Tick(game);
    return meter;
}

std::string CompareCrowds(std::string_view member) {
    TickMeter few = TickCrowd(member, 100);
    TickMeter many = TickCrowd(member, 1000);
    return fmt::format("100: {:.3f} ms, 1000: {:.3f} ms ", few.Quantile(0.5), many.Quantile(0.5)) +
           Judge("ratio", many.Quantile(0.5) / few.Quantile(0.5), 12) +
           Judge("allocations", static_cast<double>(few.idleAllocations + many.idleAllocations), 0);
}

}  // namespace

void MeasureCrowds() {
    Measure("MovingVolumes", [] { return CompareCrowds("mover"); });
    Measure("PursuingEnemies", [] { return CompareCrowds("enemies/skeleton/skeleton"); });
}

}  // namespace ember
