/*
 * Runs four demon kinds through the shared KindTest suite by way of a table, then tests separately
 * what a table row can't express: random spark speeds, aimed springs, a charge, an ambush and an
 * attack on a moving platform. The separate tests build a fresh stage, meet one demon there and
 * either call its ATTACK and ATTACK_ACTION steps directly or let time run.
 */
#include "enemies/KindTest.h"
#include "enemies/demon/DemonAssassinCont.h"
#include "enemies/demon/DemonLightningCont.h"
#include "enemies/demon/DemonSmasherCont.h"
#include "enemies/demon/DevilCont.h"

namespace ember {
namespace {

using enum DemonLightningCont::Attack;
using enum DemonAssassinCont::Attack;
using enum DemonSmasherCont::Attack;
using enum DevilCont::Attack;

// A choices entry holds the offset to the hero, the waiting time, the roll and the expected
// attack, with 0 for none. Entries sit on both sides of a limit: DemonLightning accepts a hero 36
// away after waiting 1, refuses 37 at 1.99, accepts it at 2, and gives up between 76 and 77. The
// using enum lines put the attack names of all four kinds into one scope, so no two kinds may
// share a name.
const KindRow kRows[] = {
    {.kind = "DemonLightning",
     .zone = "lightning_demon",
     .gold = 9,
     .pieces = 5,
     .corpse = "DeadGround",
     .attacks = {{kSphere, 70}, {kSparks, 5}, {kBoltDash, 34}},
     .choices = {{{36, 10}, 1, 1, kSphere},
                 {{-36, -7}, 1, 2, kSparks},
                 {{5, 0}, 1, 3, kBoltDash},
                 {{5, 0}, 0.99f, 1, 0},
                 {{5, -8}, 1, 1, 0},
                 {{37, 0}, 1.99f, 1, 0},
                 {{37, 0}, 2, 1, kSphere},
                 {{76, 0}, 2, 2, kSparks},
                 {{77, 0}, 2, 1, 0}}},
    {.kind = "DemonAssassin",
     .zone = "demon_assassin",
     .gold = 10,
     .pieces = 2,
     .corpse = "DeadGround",
     .attacks = {{kLeap, 60}, {kLungeAndDive, 30}},
     .choices = {{{32, 10}, 1, 1, kLeap},
                 {{-32, -7}, 1, 2, kLungeAndDive},
                 {{5, 0}, 1, 3, kLungeAndDive},
                 {{5, 11}, 1, 1, 0},
                 {{33, 0}, 1.99f, 1, 0},
                 {{62, 0}, 2, 1, kLeap},
                 {{63, 0}, 2, 1, 0}},
     .leaps = {{.attack = kLeap, .armedAt = DemonAssassinCont::kAloft, .waitsToLand = true},
               {.attack = kLungeAndDive, .armedAt = DemonAssassinCont::kDive, .waitsToLand = true}}},
    {.kind = "DemonSmasher",
     .zone = "demon_smasher",
     .gold = 12,
     .pieces = 1,
     .corpse = "DeadGround",
     .attacks = {{kTwinRays, 45}, {kSwing, 18}, {kDash, 58}},
     .choices = {{{24, 10}, 1, 2, kTwinRays},
                 {{-24, -7}, 1, 3, kSwing},
                 {{5, 0}, 1, 4, kSwing},
                 {{5, 0}, 1, 5, kDash},
                 {{5, 0}, 0.99f, 1, 0},
                 {{25, 0}, 1.99f, 1, 0},
                 {{62, 0}, 2, 2, kDash},
                 {{63, 0}, 2, 2, 0}}},
    {.kind = "Devil",
     .zone = "devil",
     .gold = 9,
     .pieces = 5,
     .corpse = "Dead",
     .attacks = {{kFireExplosion, 60}, {kVolley, 60}},
     .choices = {{{66, 8}, 1, 45, kFireExplosion},
                 {{-66, -8}, 1, 46, kVolley},
                 {{67, 0}, 1, 1, 0},
                 {{20, 9}, 1, 1, 0},
                 {{20, 0}, 0.99f, 1, 0}}},
};
// The test names come from printing each row, so a row has to print as a unique name made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Demons, KindTest, testing::ValuesIn(kRows), testing::PrintToStringParamName());

TEST(DemonLightning, ScattersSparksAlikeWhicheverWayItFaces) {
    EnemyStage stage;
    RegularEnemy& demon = stage.Meet("from: zones/lightning_demon, at: [100, 0]");
    demon.ATTACK(kSparks);
    // The numbers are used in pairs, one pair for each of seven sparks, and the first of a pair
    // sets the sideways speed. Sparks one to three keep its sign, four to six are negated, and the
    // seventh keeps it again: 10 stays 10, 40 becomes -40, -3 stays -3.
    stage.game.random.Fix({10, 40, 20, 40, 30, 40, 40, 40, 50, 40, 60, 40, -3, 40});
    demon.ATTACK_ACTION(0);
    std::vector<float> speeds;
    for (const Body* body : stage.All<Body>()) {
        // The demon has a body too, so only bodies tagged as hitboxes are counted. The comparison
        // also depends on the sparks being returned in the order they were made.
        if (body->object().Is("EnemyHitbox")) speeds.push_back(body->velocity.x);
    }
    EXPECT_EQ(speeds, (std::vector<float>{10, 20, 30, -40, -50, -60, -3}));
}

TEST(DemonAssassin, AimsEachSpringAtTheHero) {
    // It faces left.
    const struct {
        int attack, event;
        float toHero;
        Vec2 velocity;
    } cases[] = {
        {kLeap, 0, -40, {-145, 45}},         {kLeap, 0, 20, {-75, 45}},          {kLungeAndDive, 0, 10, {40, 0}},
        {kLungeAndDive, 1, -20, {-30, 110}}, {kLungeAndDive, 2, 20, {70, -110}}, {kLungeAndDive, 2, -50, {-150, -110}},
    };
    for (const auto& [attack, event, toHero, velocity] : cases) {
        EnemyStage stage;
        RegularEnemy& assassin = stage.Meet("from: zones/demon_assassin, at: [100, 0]");
        assassin.ATTACK(attack);
        // The hero moves after the attack has begun and before its event, so the velocity has to
        // follow where he stands at the event. In the dive, event 2, a hero 20 to the right gives
        // 70 and one 50 to the left gives -150.
        stage.Place({assassin.position().x + toHero, 0});
        assassin.ATTACK_ACTION(event);
        EXPECT_EQ(assassin.RB->velocity, velocity) << attack << ", event " << event;
    }
}

TEST(DemonSmasher, ChargesWhenKeptWaitingEvenInTheWindAndThenStrikesAtOnce) {
    EnemyStage stage;
    stage.Meet("from: zones/demon_smasher, at: [100, 0]");
    auto& smasher = stage.The<DemonSmasherCont>();
    stage.Choice(smasher, {90, 0}, 2.39f);
    EXPECT_FALSE(smasher.legs.charging());
    // Wind is on while the wait passes from 2.39 to 2.41, which shows that the charge starts in
    // spite of it.
    smasher.ES->Windiness = true;
    stage.Choice(smasher, {90, 0}, 2.41f);
    EXPECT_TRUE(smasher.legs.charging());
    smasher.ES->Windiness = false;
    // While it charges, a hero at 40 draws no attack even after a wait of 2. At 24 it swings with
    // no wait at all, where the table needs a wait of 1.
    EXPECT_EQ(stage.Choice(smasher, {40, 0}, 2), 0);
    EXPECT_EQ(stage.Choice(smasher, {24, 0}, 0, {3}), kSwing);
}

TEST(DemonSmasher, ComesDownOnARayInAnAmbush) {
    EnemyStage stage;
    stage.Open("Zone: {from: zones/demon_smasher, role: ambush, at: [30, 0], trip: 0, walls: ~}");
    stage.Place({30, 0});
    // The hero stands exactly where the demon emerges. Finding it still in its Emerge state when
    // he is hurt proves that the arrival itself did the damage.
    ASSERT_TRUE(stage.RunUntil([&] { return stage.hero().DamageOnLevel; }, 2));
    EXPECT_EQ(stage.The<DemonSmasherCont>().ANIM->state(), "Emerge");
}

TEST(Devil, RaisesFireThatRidesWithTheHerosPlatform) {
    EnemyStage stage;
    RegularEnemy& devil =
        stage.Meet("from: zones/devil, at: [100, 20]",
                   "Ferry: {from: level/moving, world: volcano, at: [0, 20], distance: 300, speed: 30}");
    stage.Place(Vec2(stage.At("Ferry/Track/Car").position()) + Vec2{5, 1});
    stage.Run(0.5f);
    // The offset is measured only now, after the car has carried the hero along for half a second,
    // so that the attack is tested against him where he rides.
    stage.ExpectAttackLands(devil, kFireExplosion, Vec2(stage.hero().position() - devil.position()));
}

}  // namespace
}  // namespace ember
