/*
 * Puts four goblin kinds through the shared KindTest table, then tests their combos, rolls, ram
 * and death blast, and finally the truck triggers that release enemies as a cart passes. Most
 * tests obtain a restrained goblin at x = 100 from Meet, force one attack and read its state,
 * speed or the objects it spawned. The truck test builds its whole scene from text and moves the
 * cart by hand.
 */
#include <fmt/format.h>

#include "enemies/KindTest.h"
#include "enemies/common/kit/SpawnZone.h"
#include "enemies/goblin/GoblinPyromaniacCont.h"
#include "enemies/goblin/GoblinSmasherCont.h"
#include "enemies/goblin/GoblinSniperCont.h"
#include "enemies/goblin/GoblinWarriorCont.h"
#include "enemies/goblin/TruckEnemySpawn.h"
#include "engine/physics/Body.h"

namespace ember {
namespace {

using enum GoblinWarriorCont::Attack;
using enum GoblinSniperCont::Attack;
using enum GoblinSmasherCont::Attack;
using enum GoblinPyromaniacCont::Attack;

// The GoblinSniper shows a choice that overrides the roll. Level with it, roll 1 would fire kShot,
// but a hero 15 below gets kGrenades with the same roll, after a wait of 1.25. At 16 below he is
// out of its window. The GoblinWarrior's kRoll is marked as an evasion and has no distance.
const KindRow kRows[] = {
    {.kind = "GoblinWarrior",
     .zone = "goblin_warrior",
     .gold = 4,
     .pieces = 4,
     .corpse = "DeadGround",
     .attacks = {{kSlash, 22}, {kAxe, 58}, {.number = kRoll, .evasion = true}},
     .choices = {{{22, 10}, 1, 75, kSlash},
                 {{-22, -7}, 1, 76, kRoll},
                 {{5, 0}, 0.99f, 1, 0},
                 {{5, 11}, 1, 1, 0},
                 {{23, 0}, 1.99f, 1, 0},
                 {{23, 0}, 2, 75, kAxe},
                 {{58, 0}, 2, 76, kRoll},
                 {{59, 0}, 2, 1, 0}}},
    {.kind = "GoblinSniper",
     .zone = "goblin_sniper",
     .gold = 3,
     .pieces = 3,
     .corpse = "DeadGround",
     .attacks = {{kShot, 8}, {kShot, 62}, {kGrenades, 52}},
     .choices = {{{62, 10}, 1, 65, kShot},
                 {{-62, -3}, 1, 66, kGrenades},
                 {{63, 0}, 2, 1, 0},
                 {{20, -4}, 1.24f, 1, 0},
                 {{20, -15}, 1.25f, 1, kGrenades},
                 {{20, -16}, 2, 1, 0}}},
    {.kind = "GoblinSmasher",
     .zone = "goblin_smasher",
     .gold = 7,
     .pieces = 3,
     .corpse = "DeadGround",
     .attacks = {{kRockets, 46}, {kSlam, 15}, {kSlam, 46}, {kRam, 46}},
     .choices = {{{46, 10}, 1, 1, kRockets},
                 {{-46, -7}, 1, 2, kSlam},
                 {{5, 0}, 1, 3, kRam},
                 {{5, 0}, 0.99f, 1, 0},
                 {{47, 0}, 3, 1, 0}},
     .leaps = {{.attack = kSlam}}},
    {.kind = "GoblinPyromaniac",
     .zone = "goblin_pyromaniac",
     .gold = 4,
     .pieces = 4,
     .corpse = "",
     .attacks = {{kFlame, 25}, {kFlameDrop, 30}},
     .choices = {{{30, 5}, 1, 65, kFlame},
                 {{-30, -2}, 1, 66, kFlameDrop},
                 {{31, 0}, 1, 1, 0},
                 {{20, -3}, 1, 1, 0},
                 {{20, 6}, 1, 1, 0},
                 {{20, 0}, 0.99f, 1, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Goblins, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

template <class Kind>
Kind& Meet(EnemyStage& stage, std::string_view kind, std::string_view others = {}) {
    // The kind completes the zone name, so "smasher" becomes zones/goblin_smasher. It has to agree
    // with the template argument, by which the goblin is looked up afterwards. Further scene
    // entries can be passed in others.
    EnemyStage::Restrain(stage.Meet(fmt::format("from: zones/goblin_{}, at: [100, 0]", kind), others));
    return stage.The<Kind>();
}

TEST(GoblinWarrior, ChainsByDistanceRollAndPlaceInTheCombo) {
    // The same attack at the same place means that nothing was chained. From kSlash with the hero
    // at 40, a roll of 59 stops, 60 leads to kAxe and 80 to kRoll. Chaining usually raises the
    // place by one, but the roll from kSlash at 40 leaves it at 1, while at 20 it becomes 2. At
    // place 3 even a roll of 99 adds nothing.
    const struct {
        int running, place;
        float distance, roll;
        int next, nextPlace;
    } cases[] = {
        {kSlash, 1, 40, 59, kSlash, 1}, {kSlash, 1, 40, 60, kAxe, 2},  {kSlash, 1, 40, 80, kRoll, 1},
        {kSlash, 1, 20, 74, kSlash, 1}, {kSlash, 1, 20, 75, kRoll, 2}, {kSlash, 2, 20, 99, kSlash, 2},
        {kAxe, 1, 40, 75, kRoll, 2},    {kAxe, 1, 20, 79, kSlash, 2},  {kAxe, 1, 20, 80, kRoll, 2},
        {kRoll, 2, 20, 1, kSlash, 3},   {kRoll, 1, 40, 39, kRoll, 1},  {kRoll, 1, 40, 40, kAxe, 2},
        {kRoll, 1, 60, 99, kRoll, 1},   {kRoll, 3, 20, 99, kRoll, 3},
    };
    // One stage serves all cases, so each pass has to set the hero's position, the running attack,
    // the place and the roll anew. The place is written after ATTACK so that the value from the
    // case is the one in force.
    EnemyStage stage;
    auto& warrior = Meet<GoblinWarriorCont>(stage, "warrior");
    for (const auto& [running, place, distance, roll, next, nextPlace] : cases) {
        stage.Place({100 - distance, 0});
        warrior.ATTACK(running);
        warrior.ComboNumber = place;
        stage.game.random.Fix({roll});
        warrior.ATTACK_COMBO();
        EXPECT_EQ(std::pair(warrior.attack, warrior.ComboNumber), std::pair(next, nextPlace)) << running << " " << roll;
    }
}

TEST(GoblinWarrior, RollsTowardAFarHeroAndEitherWayFromANearOne) {
    EnemyStage stage;
    auto& warrior = Meet<GoblinWarriorCont>(stage, "warrior");
    warrior.ATTACK(kRoll);
    // The warrior stands at 100. With the hero only 10 away the random roll picks the side: 1 goes
    // right and 2 goes left, here away from him both times. With the hero at 150 the same roll of
    // 2 sends it right, towards him.
    for (const auto& [heroX, roll, velocity] : {std::tuple(90.f, 1.f, 100), {110.f, 2.f, -100}, {150.f, 2.f, 100}}) {
        stage.Place({heroX, 0});
        stage.game.random.Fix({roll});
        warrior.ATTACK_ACTION(0);
        EXPECT_EQ(warrior.RB->velocity.x, velocity);
    }
}

TEST(GoblinSmasher, RamsUntilItIsPastTheHeroAtAWallOrOutOfBreath) {
    // The ram starts at 100 and goes left. In the open it covers 2.5 * 3.25 * 19 = 154.4 and ends
    // near -54.4. With a BackRunWall or R_Wall mark in its way it covers 3.25 * 19 = 61.75 and
    // ends near 38.25, while an L_Wall halts it at the mark. A hero at 60 is overrun by 20, which
    // gives 40.
    const struct {
        float heroX;
        std::string_view others;
        float endX;
    } cases[] = {
        {60, "", 40},
        {-200, "", 100 - 2.5f * 3.25f * 19},
        {-200, "Mark: {tag: L_Wall, layer: Marker, at: [20, 0], Volume: {size: [2, 40]}}", 25.5f},
        {-200, "Mark: {tag: BackRunWall, layer: Marker, at: [60, 0], Volume: {size: [80, 40]}}", 100 - 3.25f * 19},
        {-200, "Mark: {tag: R_Wall, layer: Marker, at: [60, 0], Volume: {size: [80, 40]}}", 100 - 3.25f * 19},
    };
    for (const auto& [heroX, others, endX] : cases) {
        EnemyStage stage;
        auto& smasher = Meet<GoblinSmasherCont>(stage, "smasher", others);
        stage.Place({heroX, 0});
        smasher.ATTACK(kRam);
        ASSERT_TRUE(stage.RunUntil([&] { return smasher.ANIM->state() == "Charge"; }));
        EXPECT_EQ(stage.Count("enemies/goblin/smasher_ram"), 1);
        // Lifting the hero at each check keeps him clear of the ram while his x, which decides
        // when the smasher has passed him, stays the same.
        ASSERT_TRUE(stage.RunUntil([&] {
            stage.Place({heroX, 30});
            return smasher.cooldown;
        }));
        EXPECT_NEAR(smasher.position().x, endX, 2.5f);
        EXPECT_EQ(stage.Count("enemies/goblin/smasher_ram"), 0);
    }
}

TEST(GoblinSmasher, AShockInMidAttackLeavesNoBlastAndNoRam) {
    // The times fall in the middle of each attack: after it has begun, but before it has finished.
    for (const auto& [attack, seconds] : {std::pair(kSlam, 1.1f), {kRam, 1.f}}) {
        EnemyStage stage;
        auto& smasher = Meet<GoblinSmasherCont>(stage, "smasher");
        stage.Place({-50, 0});
        smasher.ATTACK(attack);
        stage.Run(seconds);
        stage.Afflict(smasher, EnemyStage::Element::Lightning);
        // Gives a blast that was already on its way time to appear, so the zero below isn't just a
        // matter of looking too early.
        stage.Run(0.4f);
        EXPECT_EQ(stage.Count("enemies/goblin/smasher_blast") + stage.Count("enemies/goblin/smasher_ram"), 0);
    }
}

TEST(GoblinPyromaniac, FallsAndBlowsUpOnceOnFriendAndFoe) {
    EnemyStage stage;
    auto& pyromaniac =
        Meet<GoblinPyromaniacCont>(stage, "pyromaniac",
                                   "Other: {from: zones/goblin_smasher, at: [139, 0], sight: [1, 1]}\n"
                                   "Seam: {from: level/ground, world: mine, at: [110, 0], size: [60, 9]}");
    const EnemyStats& other = *stage.The<GoblinSmasherCont>().ES;
    stage.Hit(pyromaniac, EnemyStage::kOverkill);
    // Replaces whatever speed the killing hit gave, so the body flies the same arc each time and
    // comes down between the hero and the other goblin.
    pyromaniac.RB->velocity = {50, 60};
    stage.Place({122, 0});
    stage.stats().health = 100;
    ASSERT_TRUE(stage.RunUntil([&] { return !pyromaniac.object().active(); }, 1));
    // The body is switched off rather than destroyed at this point, which is why its position can
    // still be read.
    EXPECT_NEAR(pyromaniac.position().y, 0, 2);
    EXPECT_EQ(stage.Count("enemies/goblin/pyromaniac_blast"), 1);
    stage.Run(0.3f);
    // Exactly 12 is lost; a second blast would take the hero below 88. The smasher's loss of 45
    // shows that the blast hurts other goblins as well.
    EXPECT_EQ(stage.stats().health, 88);
    EXPECT_EQ(other.maxHealth - other.health, 45);
}

TEST(TruckEnemySpawn, FiresOnceAlongItsOwnAxisAndWakesTheNextButStartsNoSmasher) {
    EnemyStage stage;
    stage.Open(
        "Cart: {children: {Track: {children: {Car: {}}}}}\n"
        "Warrior: {from: zones/goblin_warrior, role: released, at: [200, 0]}\n"
        "Smasher: {from: zones/goblin_smasher, role: released, at: [220, 0]}\n"
        "First: {from: zones/goblin_truck, at: [50, 90], vehicle: /Cart, zone: /Warrior,\n"
        "        TruckEnemySpawn: {NextTruckEnemySpawn: /Second}}\n"
        "Second: {from: zones/goblin_truck, at: [90, 30], vehicle: /Cart, zone: /Smasher, cart: false, active: false}");
    // First compares x: a cart at 49 leaves it waiting although y is 100, and at 50 it fires,
    // releases the warrior, disappears and wakes Second. Second compares y: x = 100 does nothing
    // while y is 29, and y = 30 fires it even at x = 0. The enemy count stays at 1 because its
    // zone holds a smasher.
    const struct {
        Vec3 cart;
        size_t enemies, triggers;
    } steps[] = {{{49, 100, 0}, 0, 2}, {{50, 29, 0}, 1, 1}, {{100, 29, 0}, 1, 1}, {{0, 30, 0}, 1, 0}};
    for (const auto& [cart, enemies, triggers] : steps) {
        stage.At("Cart").SetPosition(cart);
        stage.Tick(3);
        EXPECT_EQ(stage.All<RegularEnemy>().size(), enemies);
        EXPECT_EQ(stage.All<TruckEnemySpawn>().size(), triggers);
    }
}

}  // namespace
}  // namespace ember
