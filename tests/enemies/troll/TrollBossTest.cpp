/*
 * Fights the troll wizard and priest, who attack as a pair, in their own level. The fixture waits
 * until both are aggressive; the wizard is found by name and the priest through him, since the
 * wizard is the one who chooses for both. The tests check that choice, each side of the joint
 * attacks, and above all that neither boss gets stuck when the other is shocked, blown away or
 * never joins in. They set timers, walls and debuffs by hand, then run the game until both have
 * recovered.
 */
#include <fmt/format.h>

#include <ranges>

#include "enemies/EnemyStage.h"
#include "enemies/troll/TrollPriestCont.h"
#include "enemies/troll/TrollWizardCont.h"
#include "engine/animation/AnimationMachine.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Slider.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using enum TrollBoss::Attack;
constexpr float kFloor = BossEnemy::kArenaFloor;

/// The pair's level, after their intro.
class Grove : public EnemyStage {
public:
    Grove() {
        OpenArena("Level_10");
        wizard = At<TrollWizardCont>("Boss");
        priest = wizard->TrollPriest;
        EXPECT_TRUE(RunUntil([&] { return wizard->Agr && priest->Agr; }));
    }

    /// Keeps them from doing anything unasked.
    void Calm() {
        Restrain(*wizard);
        Restrain(*priest);
        // With no speed they keep their places, so the hero positions in the tables stay right.
        wizard->speed = priest->speed = 0;
        // Leaves the priest free to join in: the table below shows that the wizard holds back
        // while this timer is under 0.25.
        priest->cooldownTimer = 1;
    }

    /// Brings on a shock, or else a windiness, as a spell would.
    static void Debuff(TrollBoss& boss, bool shock) {
        // A boss already under either debuff is left as it is, so a call may do nothing at all.
        if (boss.ES->Shock || boss.ES->Windiness) return;
        (shock ? boss.ES->Shock : boss.ES->Windiness) = true;
        boss.ES->DebuffTimer = 2.5f;
        boss.DMG(shock, !shock);
    }

    Ref<TrollWizardCont> wizard;
    Ref<TrollPriestCont> priest;
};

TEST(TrollPair, TheWizardChoosesForBothOnceThePriestIsFree) {
    // The distance is measured from the wizard, and the last two columns are the attacks the two
    // bosses end up with. Since they stand apart, a roll of 5 makes both strike near when the hero
    // is at 32, but the priest far when he is at -32. A roll of 3 leaves the priest out. Up to 55
    // the wizard waits 1, up to 85 he waits 1.5, and at 86 he does nothing.
    const struct {
        float distance, waited, priestFreeFor, roll;
        int wizard, priest;
    } cases[] = {
        {55, 1, 0.25f, 2, kHunt, kHunt},
        {55, 1, 1, 3, kArenaBlast, 0},
        {56, 1.5f, 1, 4, kMissiles, kMissiles},
        {32, 1, 1, 5, kNear, kNear},
        {-32, 1, 1, 5, kNear, kFar},
        {33, 1, 1, 6, kFar, kNear},
        {-85, 1.5f, 1, 7, kBarrage, kBarrage},
        {55, 1, 0.24f, 2, 0, 0},
        {55, 0.99f, 1, 2, 0, 0},
        {56, 1.49f, 1, 2, 0, 0},
        {-86, 2, 1, 2, 0, 0},
    };
    Grove grove;
    for (const auto& [distance, waited, priestFreeFor, roll, wizard, priest] : cases) {
        // Ending an attack changes the cooldown timer, as the last lines of this test show on the
        // wizard, so the row's value is written after it.
        grove.priest->ATTACK_END();
        grove.priest->cooldownTimer = priestFreeFor;
        grove.Choice(*grove.wizard, {distance, 0}, waited, {roll});
        EXPECT_EQ(std::pair(grove.wizard->attack, grove.priest->attack), std::pair(wizard, priest)) << distance;
    }
    EXPECT_EQ(grove.Choice(*grove.wizard, {40, 0}, 1, {1}), 0);
    EXPECT_EQ(grove.wizard->legs.runType(), RunType::Backward);
    // The roll of 1 in the call before made the wizard back off. A second 1 right after it does
    // not do so again; another roll follows, and the 3 decides. The two calls therefore depend on
    // their order.
    EXPECT_EQ(grove.Choice(*grove.wizard, {40, 0}, 1, {1, 3}), kArenaBlast);
    grove.wizard->ATTACK_END();
    EXPECT_FLOAT_EQ(grove.wizard->cooldownTimer, -1.9f);
}

TEST(TrollPair, AHitThatCutsTheIntroShortBringsTheCameraBack) {
    EnemyStage stage;
    // Loads the level by hand, because the Grove fixture would wait until the intro is over and
    // this test has to strike in the middle of it.
    stage.Load("Level_10");
    stage.FindHero();
    auto& wizard = stage.At<TrollWizardCont>("Boss");
    ASSERT_TRUE(stage.RunUntil([&] { return wizard.TrollPriest->object().active(); }));
    // If the camera were already following the hero, the check at the end would prove nothing.
    ASSERT_FALSE(wizard.HC->camFollowOnHero);
    wizard.DMG(false, false);
    EXPECT_TRUE(wizard.HC->camFollowOnHero);
}

TEST(TrollPair, EachSideOfEveryAttackHurtsAndEndsByItself) {
    const struct {
        bool wizard;
        int attack;
        float heroX;
    } cases[] = {
        {true, kHunt, -40}, {true, kArenaBlast, -20}, {true, kMissiles, -20},    {true, kNear, 20},
        {true, kNear, -40}, {false, kHunt, -40},      {false, kArenaBlast, -40}, {false, kMissiles, 0},
        {false, kNear, 40}, {false, kNear, 0},        {false, kNear, 125},       {false, kBarrage, 0},
    };
    for (const auto& [wizard, attack, heroX] : cases) {
        SCOPED_TRACE(fmt::format("{}, attack {}, hero at {}", wizard ? "wizard" : "priest", attack, heroX));
        Grove grove;
        grove.Calm();
        // The two operands have different types, so one is cast to the shared base to give the
        // conditional a common one.
        TrollBoss& boss = wizard ? static_cast<TrollBoss&>(*grove.wizard) : *grove.priest;
        // The priest joins the wizard's attacks, so his hitboxes are shrunk to almost nothing and
        // his projectiles swapped for a mere effect. Harm to the hero then has to come from the
        // wizard.
        if (wizard) grove.priest->object().Find("Hitboxes")->SetScale(Vec2{0.01f});
        if (wizard) grove.priest->Missile = grove.priest->Missile_2 = grove.priest->Exp_3 = boss.MissileSpawnEffect;
        // The table gives the hero's place in the arena, while the call wants his offset from the
        // boss.
        grove.ExpectAttackLands(boss, attack, {heroX - boss.position().x, 0});
    }
}

TEST(TrollPair, TheCurtainHasThirteenRaysThatHurt) {
    Grove grove;
    grove.Calm();
    grove.priest->Missile_2 = grove.priest->MissileSpawnEffect;
    grove.wizard->ATTACK(kBarrage);
    // The rays are known by their sound sources, which sit at a height of exactly -115. The list
    // is built afresh at each call, so it follows rays as they come and go.
    const auto rays = [&] {
        return std::views::filter(grove.All<SoundSource>(), [](auto* voice) { return voice->position().y == -115; });
    };
    ASSERT_TRUE(grove.RunUntil([&] { return !rays().empty(); }, 2));
    EXPECT_EQ(std::ranges::distance(rays()), 13);
    // Just one of the thirteen sounds at full volume, which also gives the test one definite ray
    // to stand the hero in.
    auto audible = rays() | std::views::filter([](auto* voice) { return voice->volume == 1; });
    ASSERT_EQ(std::ranges::distance(audible), 1);
    const Object& ray = audible.front()->object();
    // The ray may lean, so the hero is shifted sideways from its origin by 80 times the sine of
    // its turn; for a ray with no turn the shift is zero.
    grove.Place({ray.position().x + 80 * ray.right().y, kFloor});
    EXPECT_TRUE(grove.RunUntil([&] { return grove.hero().DamageOnLevel; }, 2));
    EXPECT_TRUE(grove.RunUntil([&] { return rays().empty() && grove.wizard->cooldown; }, 3));
}

TEST(TrollPair, ThePriestAppearsBesideTheHeroOrAtTheArenasEnd) {
    // A roll of 1 puts him 30 to the right of the hero and 2 puts him 30 to the left, as 70 gives
    // 100 and -70 gives -100. Past 70 either way the outer side goes to the arena's end, at 125 or
    // -125, and at 71 a roll of 1 gives the inner side, 41. In each row he faces the hero.
    const std::tuple<float, float, float, bool> cases[] = {{-71, 1, -41, false}, {-71, 2, -125, true},
                                                           {-70, 2, -100, true}, {70, 1, 100, false},
                                                           {71, 1, 41, true},    {71, 2, 125, false}};
    Grove grove;
    grove.priest->Obey(kHunt);
    for (const auto& [heroX, roll, x, right] : cases) {
        grove.Place({heroX, kFloor});
        grove.game.random.Fix({roll});
        grove.priest->ATTACK_ACTION(0);
        EXPECT_EQ(std::pair(grove.priest->position().x, grove.priest->rotateRight), std::pair(x, right));
    }
}

TEST(TrollPair, ADashEndedByTimeAndAWallAtOnceAdvancesOneStage) {
    Grove grove;
    TrollPriestCont& priest = *grove.priest;
    priest.Obey(kHunt);
    priest.ATTACK_ACTION(1);
    // At this speed the dash runs out of time within one frame, and both walls are touched in that
    // same frame. The two reasons to stop must advance the animation once, to Attack_1_1, and not
    // on to Attack_1_2.
    priest.ES->SpeedMultiplier = 1000;
    priest.L_Wall = priest.R_Wall = true;
    priest.OnFrame();
    EXPECT_FALSE(priest.Attack_1_Dash);
    EXPECT_TRUE(priest.ANIM->GetBool("Attack_1_1"));
    EXPECT_FALSE(priest.ANIM->GetBool("Attack_1_2"));
}

TEST(TrollPair, TheEndOfTheHuntStopsTheDashAndTheDrops) {
    Grove grove;
    grove.Calm();
    grove.wizard->ATTACK(kHunt);
    // Waits for a moment when the dash and the drops are both under way, so that each end below
    // has something to stop.
    ASSERT_TRUE(grove.RunUntil([&] { return grove.priest->Attack_1_Dash && grove.wizard->Attack_1_ExpSpawns; }));
    grove.wizard->ATTACK_END();
    EXPECT_FALSE(grove.wizard->Attack_1_ExpSpawns);
    grove.priest->ATTACK_END();
    EXPECT_FALSE(grove.priest->Attack_1_Dash);
}

TEST(TrollPair, TheHuntEndsThoughThePriestNeverJoinedIt) {
    Grove grove;
    grove.Calm();
    // Being blown keeps the priest from joining when the wizard starts. The flag is cleared
    // straight after, so all he misses is the start, and the wizard must still finish without him.
    grove.priest->ES->Windiness = true;
    grove.wizard->ATTACK(kHunt);
    grove.priest->ES->Windiness = false;
    EXPECT_EQ(grove.priest->attack, 0);
    EXPECT_TRUE(grove.RunUntil([&] { return grove.wizard->cooldown; }, 3));
}

TEST(TrollPair, EitherYieldsToShockAndWindInEveryAttackWhileTheOtherCarriesOn) {
    // The wizard stands at 40 and the priest at 66; `seconds` in, each side of the attack is under way.
    const struct {
        int attack;
        float heroX, seconds;
    } cases[] = {
        {kHunt, -40, 1.5f}, {kArenaBlast, -20, 1.2f}, {kMissiles, -20, 1},
        {kNear, 50, 1},     {kNear, -40, 1},          {kBarrage, 0, 1},
    };
    for (const auto& [attack, heroX, seconds] : cases) {
        for (const bool wizardHit : {true, false}) {
            for (const bool shock : {true, false}) {
                SCOPED_TRACE(fmt::format("attack {}, hero at {}, {} {}", attack, heroX, wizardHit ? "wizard" : "priest",
                                         shock ? "shocked" : "blown"));
                Grove grove;
                grove.Calm();
                grove.Place({heroX, kFloor});
                grove.wizard->ATTACK(attack);
                grove.Run(seconds);
                TrollBoss& victim = wizardHit ? static_cast<TrollBoss&>(*grove.wizard) : *grove.priest;
                TrollBoss& partner = wizardHit ? static_cast<TrollBoss&>(*grove.priest) : *grove.wizard;
                // Kept from before the hit, to show afterwards that the partner's attack was not
                // touched.
                const int partnersAttack = partner.attack;
                // The partner must be either attacking or cooling down, never both and never
                // neither.
                EXPECT_NE(partnersAttack != 0, partner.cooldown);
                Grove::Debuff(victim, shock);
                EXPECT_EQ(victim.attack, 0);
                // Wind goes straight into the cooldown, while shock first plays its own animation
                // and the cooldown comes later.
                EXPECT_EQ(victim.cooldown, !shock);
                EXPECT_EQ(victim.ANIM->GetBool("Shock"), shock);
                EXPECT_FALSE(wizardHit ? grove.wizard->Attack_1_ExpSpawns : grove.priest->Attack_1_Dash);
                EXPECT_EQ(partner.attack, partnersAttack);
                // Eight seconds are allowed for both to come to rest, whichever was hit; a boss
                // left waiting for the other would fail here.
                EXPECT_TRUE(grove.RunUntil([&] { return grove.wizard->cooldown && grove.priest->cooldown; }, 8))
                    << grove.wizard->ANIM->state() << " and " << grove.priest->ANIM->state();
                EXPECT_FALSE(grove.wizard->Attack_1_ExpSpawns || grove.priest->Attack_1_Dash);
            }
        }
    }
}

TEST(TrollPair, NeitherStallsUnderShockAndWind) {
    Grove grove;
    Random& dice = grove.game.random;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(grove.RunUntil([&] { return grove.wizard->attack != 0; }, 20))
            << "round " << round << ": " << grove.wizard->ANIM->state() << " and " << grove.priest->ANIM->state();
        grove.Run(dice.Real(0, 1.5f));
        // Odd rounds hit the wizard and even ones the priest, and the debuff changes every second
        // round, so four rounds in a row cover each pairing: shock on 0 and 1, wind on 2 and 3.
        TrollBoss& victim = round % 2 ? static_cast<TrollBoss&>(*grove.wizard) : *grove.priest;
        Grove::Debuff(victim, round % 4 < 2);
        EXPECT_EQ(victim.attack, 0);
        // The wizard's attack has to be over before the next round, whose first wait would
        // otherwise be met by the same attack.
        ASSERT_TRUE(grove.RunUntil([&] { return grove.wizard->attack == 0; }, 10)) << "round " << round;
    }
}

TEST(TrollPair, ShareTheirHealthAndBothPayWhicheverFalls) {
    for (const bool wizard : {true, false}) {
        Grove grove;
        TrollBoss& victim = wizard ? static_cast<TrollBoss&>(*grove.wizard) : *grove.priest;
        victim.ES->healthChange(-100);
        // The bar is read from the wizard whichever of them was hit, so a wound to the priest must
        // show on it too.
        EXPECT_EQ(grove.wizard->ES->HealthBar->value, victim.ES->maxHealth - 100);
        victim.ES->healthChange(-EnemyStage::kOverkill);
        victim.DMG(false, false);
        EXPECT_TRUE(grove.wizard->Dead && grove.priest->Dead);
        ASSERT_TRUE(grove.RunUntil([&] { return grove.wizard->Victory->active(); }));
        // Each of the two pays 768, though only one was struck down.
        EXPECT_EQ(grove.LooseGold() + grove.stats().Gold, 2 * 768);
        EXPECT_TRUE(grove.RunUntil([&] { return grove.game.store.Has(keys::Level(10)); }));
    }
}

}  // namespace
}  // namespace ember
