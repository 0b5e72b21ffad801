/*
 * Plays two real levels with a vehicle and checks that its goblins are released and are still
 * alive and aboard at the end of the ride. The hero is held on the deck all the way, so the
 * outcome depends on the vehicle and the goblins alone.
 */
#include "HeroStage.h"
#include "enemies/common/EnemyStats.h"
#include "enemies/goblin/TruckEnemySpawn.h"

namespace ember {
namespace {

TEST(Mine, TheCartAndTheLiftReleaseTheirGoblinsWhoStayWithThemToTheEnd) {
    struct Ride {
        std::string level, vehicle;
        size_t goblins;
        Vec2 end;
    };
    for (const Ride& ride : {Ride{"Level_02", "Cart", 4, {1542, 0}}, Ride{"Level_04", "Lift", 3, {1172, 290}}}) {
        SCOPED_TRACE(ride.vehicle);
        HeroStage stage;
        stage.Load(ride.level);
        stage.FindHero();
        stage.RunUntil([&] { return stage.hero().isHeroControl; });
        const Object& deck = stage.At(ride.vehicle + "/Track/Car/Deck");
        EXPECT_EQ(stage.All<TruckEnemySpawn>().size(), ride.goblins);

        // A predicate with side effects: on each call it puts the hero back on the deck and
        // restores its health, so neither a fall nor the goblins can end the ride early.
        const auto holdOn = [&] {
            stage.Place(deck.position());
            stage.stats().health = stage.stats().maxHealth;
            return glm::distance(Vec2(deck.position()), ride.end) < 1;
        };
        ASSERT_TRUE(stage.RunUntil(holdOn, 60));
        const auto aboard = [&](const EnemyStats* goblin) {
            const Vec2 seat = goblin->position() - deck.position();
            return goblin->health > 0 && std::abs(seat.x) < 70 && seat.y > -5;
        };
        EXPECT_EQ(std::ranges::count_if(stage.All<EnemyStats>(), aboard), ride.goblins);
    }
}

}  // namespace
}  // namespace ember
