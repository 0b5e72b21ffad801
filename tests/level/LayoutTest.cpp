/*
 * Loads each level named in the content settings and checks that its chests are counted properly
 * and its ambushes can be finished. For an ambush it looks at the floor, the place of each spawn
 * zone and its trigger, and then sets the zones off to see that the whole chain of enemies
 * appears. Levels are found by their name prefix, so a new one is covered without a change here.
 */
#include <set>

#include "Stage.h"
#include "enemies/common/Ambush.h"
#include "enemies/common/RegularEnemy.h"
#include "enemies/common/kit/SpawnZone.h"
#include "engine/physics/Shape.h"
#include "level/ChestScript.h"
#include "level/EndLevelScript.h"

namespace ember {
namespace {

/// What every level must keep to, so that no player is left without a way on.
class LayoutTest : public testing::Test, public Stage {
protected:
    void CheckChests() const {
        // The set drops duplicates: numbers 1, 2, 2 leave two entries against three listed chests.
        // Comparing the same set with the chests in the scene finds those missing from the list.
        std::set<int> numbers;
        for (const ChestScript* chest : The<EndLevelScript>().Chests) numbers.insert(chest->ChestNumber);
        EXPECT_EQ(numbers.size(), The<EndLevelScript>().Chests.size()) << "two chests share a number";
        EXPECT_EQ(numbers.size(), All<ChestScript>().size()) << "a chest isn't listed";
    }

    /// Whether one piece of ground reaches from a point of its surface as far as `right`.
    bool HasFloor(Vec2 left, float right) const {
        // One collider has to span the whole stretch; two that meet in the middle don't count. Its
        // top may differ from the given height by less than 1.
        return std::ranges::any_of(All<Collider>(), [&](const Collider* ground) {
            const Box box = ground->bounds();
            const bool level = std::abs(box.max.y - left.y) < 1;
            return ground->object().Is("Ground") && level && box.min.x <= left.x && box.max.x >= right;
        });
    }

    void CheckAmbush(const Ambush& walls) {
        const float left = walls.position().x, right = walls.object().Find("Right")->position().x;
        SCOPED_TRACE("the ambush at " + std::to_string(left));
        EXPECT_TRUE(HasFloor(walls.position(), right));

        std::vector<SpawnZone*> zones = All<SpawnZone>();
        // Leaves only the zones tied to these walls, as a level can hold several ambushes.
        std::erase_if(zones, [&](const SpawnZone* zone) { return zone->AmbushWalls.get() != &walls; });
        EXPECT_EQ(std::ssize(zones), walls.NumberOfEnemies);
        for (SpawnZone* zone : zones) {
            EXPECT_TRUE(zone->position().x > left && zone->position().x < right) << zone->object().name();
            const Volume* trip = zone->Get<Volume>();
            // A zone without a trigger volume is left for another zone to start, which the wait at
            // the end verifies.
            if (!trip) continue;
            constexpr float kClearance = 15;
            // With a gate at 100, the trigger has to begin beyond 115, so that the hero is well
            // inside when it fires.
            EXPECT_GT(trip->bounds().min.x, left + kClearance) << "the gate could shut the hero out";
            EXPECT_LT(trip->bounds().max.x, right - kClearance) << "the gate could shut the hero out";
            zone->SPAWN_ENEMY();
            game.scene().Settle();
        }
        // Not every kind can start every other.
        const auto hasSpawned = [](const SpawnZone* zone) { return zone->CurrentEnemy != nullptr; };
        EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(zones, hasSpawned); })) << "the chain breaks off";
    }
};

TEST_F(LayoutTest, EveryLevelListsItsChestsAndEveryAmbushCanBeWon) {
    for (const std::string& scene : content.settings().scenes) {
        if (!scene.starts_with("Level_")) continue;
        SCOPED_TRACE(scene);
        Load(scene);
        CheckChests();
        for (const Ambush* walls : All<Ambush>()) CheckAmbush(*walls);
    }
}

}  // namespace
}  // namespace ember
