/*
 * Tests the ice monster in its own arena: its five ordinary attacks, how shock and wind interrupt
 * them, the ultimate at each health threshold, and its death. Court prepares the fight, so a test
 * starts with an aggressive but restrained monster. Tests then force attacks with ATTACK, or lower
 * its health through WoundTo to bring on an ultimate, and watch what appears in the arena.
 */
#include <fmt/format.h>

#include <set>

#include "enemies/EnemyStage.h"
#include "enemies/common/EnemyHitbox.h"
#include "enemies/frost/IceMonsterCont.h"
#include "enemies/frost/SavageIceBoulder.h"
#include "level/StoneBoulder.h"
#include "level/WindZones.h"
#include "shell/SavedKeys.h"

namespace ember {
namespace {

using enum IceMonsterCont::Attack;

/// The shipped arena, at the end of the intro.
class Court : public EnemyStage {
public:
    Court() {
        OpenArena("Level_20");
        // The monster can be looked up only after the arena is open, and it is restrained only
        // after the intro has made it aggressive.
        monster = The<IceMonsterCont>();
        RunUntil([&] { return monster->Agr; }, 15);
        Restrain(*monster);
    }

    void WoundTo(float share) {
        // healthChange takes a difference, not a target. With a maximum of 1000, health at 750 and
        // a share of 0.5, it is given 500 - 750 = -250. DMG follows so that the monster reacts to
        // its new health.
        monster->ES->healthChange(monster->ES->maxHealth * share - monster->ES->health);
        monster->DMG(false, false);
    }

    Ref<IceMonsterCont> monster;
};

TEST(IceMonster, ChoosesAmongFiveAttacksAtAnyHeight) {
    Court court;
    for (int roll = 1; roll <= 5; ++roll) {
        EXPECT_EQ(court.Choice(*court.monster, {-70, 60}, 1, {static_cast<float>(roll)}), roll);
    }
    EXPECT_EQ(court.Choice(*court.monster, {-71, 0}, 1), 0);
    EXPECT_EQ(court.Choice(*court.monster, {0, 0}, 0.99f), 0);
    EXPECT_TRUE(court.monster->rotateRight);
}

TEST(IceMonster, EveryAttackHurtsAndLeavesNothingBehind) {
    // The boulder fan is missing here because it has a test of its own. The two-sided attacks are
    // tried with the hero on the left and on the right.
    const std::pair<int, float> cases[] = {{kSlam, 5},          {kSlam, -38},     {kSpikeRows, -20},
                                           {kSpikeRows, -29},   {kExplosives, 0}, {kGroundSpikes, 50},
                                           {kGroundSpikes, -50}};
    for (const auto& [attack, distance] : cases) {
        SCOPED_TRACE(fmt::format("attack {}, hero at {}", attack, distance));
        Court court;
        // Some hitboxes may belong to the arena or the monster from the start, so the count
        // afterwards is compared with this one and not with zero.
        const size_t hitboxes = court.All<EnemyHitbox>().size();
        court.ExpectAttackLands(*court.monster, attack, {distance, 0});
        court.Run(2);
        EXPECT_EQ(court.All<EnemyHitbox>().size(), hitboxes);
    }
}

TEST(IceMonster, FansFiveBouldersToBothSides) {
    Court court;
    court.monster->ATTACK(kBoulderFan);
    ASSERT_TRUE(court.RunUntil([&] { return court.All<SavageIceBoulder>().size() == 5; }));
    const auto boulders = court.All<SavageIceBoulder>();
    // Depends on the order of creation: the third boulder is a fast one to the left, the fifth a
    // fast one to the right.
    EXPECT_LE(boulders[2]->Get<Body>()->velocity.x, -110);
    EXPECT_GE(boulders[4]->Get<Body>()->velocity.x, 110);
    court.Place(boulders[0]->position());
    court.Tick(2);
    EXPECT_LT(court.stats().health, court.stats().maxHealth);
    EXPECT_TRUE(court.RunUntil([&] { return court.monster->cooldown && court.All<SavageIceBoulder>().empty(); }, 5));
}

TEST(IceMonster, YieldsToShockAndTurnsLateInTheWind) {
    Court court;
    IceMonsterCont& monster = *court.monster;
    for (const int attack : {kSlam, kSpikeRows, kExplosives, kGroundSpikes, kBoulderFan}) {
        monster.ATTACK(attack);
        court.Run(0.2f);
        monster.DMG(true, false);
        // Taken right after the shock, to show that a dash or leap under way stops dead and does
        // not slide on during the next second.
        const float x = monster.position().x;
        court.Run(1);
        EXPECT_EQ(monster.ANIM->state(), "Shock");
        EXPECT_EQ(monster.position().x, x);
        ASSERT_TRUE(court.RunUntil([&] { return monster.cooldown; }, 2));

        monster.ATTACK(attack);
        court.Run(0.2f);
        monster.DMG(false, true);
        court.Tick();
        EXPECT_EQ(monster.ANIM->state(), "RunLeft");
    }
    monster.ES->Windiness = true;
    // The debuff has to outlast the checks below, which take 0.7 seconds in all. The monster still
    // runs left at 0.55 and has turned towards the hero by 0.7.
    monster.ES->DebuffTimer = 3;
    court.Place({90, BossEnemy::kArenaFloor});
    court.Run(0.55f);
    EXPECT_EQ(monster.ANIM->state(), "RunLeft");
    court.Run(0.15f);
    EXPECT_EQ(monster.ANIM->state(), "RunRight");
}

TEST(IceMonster, OpensEachSoftPhaseWithAWindOfItsOwnAndFiveStones) {
    Court court;
    IceMonsterCont& monster = *court.monster;
    const struct {
        float share, speed;
        bool windiness, freezing;
    } phases[] = {{0.75f, -28, false, false}, {0.5f, -28, true, false}, {0.25f, -28 * 0.6f, false, true}};
    for (const auto& [share, speed, windiness, freezing] : phases) {
        court.WoundTo(share);
        ASSERT_TRUE(court.RunUntil([&] { return monster.UltWind != nullptr; }, 2));
        // Held as a Ref so that the end of the test can ask whether the wind is gone, without
        // touching a destroyed object.
        const Ref wind = *monster.UltWind->Get<WindZones>();
        EXPECT_FLOAT_EQ(wind->Speed, speed);
        EXPECT_EQ(wind->Windiness, windiness);
        EXPECT_EQ(wind->Freezing, freezing);
        EXPECT_TRUE(monster.ES->DontDebuff);
        monster.ATTACK_END();
        EXPECT_EQ(monster.attack, kUltimate) << "only its last swing ends it";

        std::set<uint32_t> stones;
        // Stones come and go during the ultimate, so counting them at one moment would miss some.
        // This condition is evaluated as time advances and gathers serials as it goes; the set
        // counts a stone seen on many ticks once.
        const auto over = [&] {
            for (const StoneBoulder* stone : court.All<StoneBoulder>()) stones.insert(stone->object().serial());
            return monster.cooldown;
        };
        ASSERT_TRUE(court.RunUntil(over, 20));
        EXPECT_EQ(stones.size(), 5);
        EXPECT_NEAR(monster.position().x, monster.RightUltPoint->position().x, 2);
        EXPECT_EQ(monster.ES->health, monster.ES->maxHealth * share) << "its own stones hurt it";
        EXPECT_FALSE(monster.ES->DontDebuff);
        court.Run(3);
        EXPECT_FALSE(wind || monster.attack);
    }
}

TEST(IceMonster, SkipsTheUltimatesItWasRushedPastAndTakesItsWindToTheGrave) {
    Court court;
    IceMonsterCont& monster = *court.monster;
    // Falling straight to 0.2 passes all three thresholds at once. Frostbite on the hero shows
    // that the freezing wind, which belongs to the 0.25 phase, is the one that blows.
    court.WoundTo(0.2f);
    ASSERT_TRUE(court.RunUntil([&] { return court.stats().frostbite; }, 2));

    court.WoundTo(0);
    // The loose gold is 1344 if the hero has been hurt on this level and 2688 if not.
    EXPECT_EQ(court.LooseGold(), 1344 * (court.hero().DamageOnLevel ? 1 : 2));
    court.Tick(2);
    // From here until the victory object appears the hero must not drift, which he would if the
    // wind outlived the monster.
    const float x = court.feet().x;
    ASSERT_TRUE(court.RunUntil([&] { return monster.Victory->active(); }));
    EXPECT_EQ(court.feet().x, x);
    EXPECT_FALSE(court.stats().frostbite);
    EXPECT_TRUE(court.RunUntil([&] { return court.game.store.Has(keys::Level(20)); }));
}

}  // namespace
}  // namespace ember
