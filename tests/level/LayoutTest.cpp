#include <set>

#include "Stage.h"
#include "enemies/common/Ambush.h"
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
        std::set<int> numbers;
        for (const ChestScript* chest : The<EndLevelScript>().Chests) numbers.insert(chest->ChestNumber);
        EXPECT_EQ(numbers.size(), The<EndLevelScript>().Chests.size()) << "two chests share a number";
        EXPECT_EQ(numbers.size(), All<ChestScript>().size()) << "a chest isn't listed";
    }

    /// One piece of solid ground lies under the whole of this stretch, at most `depth` down.
    bool HasFloor(Vec2 left, float right, float depth) const {
        return std::ranges::any_of(All<Collider>(), [&](const Collider* ground) {
            const Box box = ground->bounds();
            const bool under = box.max.y <= left.y + 1 && box.max.y >= left.y - depth;
            return ground->object().Is("Ground") && under && box.min.x <= left.x + 1 && box.max.x >= right - 1;
        });
    }

    void CheckAmbush(const Ambush& walls) const {
        const float left = walls.position().x, right = walls.object().Find("Right")->position().x;
        EXPECT_TRUE(HasFloor(walls.position(), right, 0)) << "the ambush at " << left << " has a hole";

        int named = 0, started = 0;
        for (const SpawnZone* zone : All<SpawnZone>()) {
            if (zone->AmbushWalls.get() != &walls) continue;
            ++named;
            EXPECT_TRUE(zone->position().x > left && zone->position().x < right) << zone->object().name();
            const Volume* trip = zone->Get<Volume>();
            if (!trip) continue;
            constexpr float kClearance = 15;
            EXPECT_GT(trip->bounds().min.x, left + kClearance) << "the gate could shut the hero out";
            EXPECT_LT(trip->bounds().max.x, right - kClearance) << "the gate could shut the hero out";
            for (const SpawnZone* link = zone; link && started <= walls.NumberOfEnemies; ++started) {
                link = link->NextAmbush ? link->NextAmbush->Get<SpawnZone>() : nullptr;
            }
        }
        EXPECT_EQ(named, walls.NumberOfEnemies) << "the ambush at " << left;
        EXPECT_EQ(started, walls.NumberOfEnemies) << "the ambush at " << left;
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
