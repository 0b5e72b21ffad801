/*
 * Plays the whole game with the Campaign pilot, once on easy and once on standard, and expects
 * every level to be won. While a run goes on, Watch samples the enemies and Note records their
 * attacks and the scenes they appear in. The standard test compares that record with kEveryAttack,
 * and replays single levels for kinds whose attacks are still incomplete. Both seen and metIn
 * therefore gather over all runs of one test.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "enemies/goblin/MechoGoblinCont.h"
#include "playtest/Playtest.h"
#include "shell/SavedKeys.h"

namespace ember::playtest {
namespace {

/// The attacks of each kind of enemy, by number.
using Repertoire = std::map<std::string, std::set<int>>;

// The mech has two entries, because Note files its flying form as a kind of its own.
const Repertoire kEveryAttack{
    {"GoblinWarriorCont", {1, 2, 3}},
    {"GoblinSniperCont", {1, 2}},
    {"GoblinPyromaniacCont", {1, 2}},
    {"GoblinSmasherCont", {1, 2, 3}},
    {"MechoGoblinCont", {1, 2, 3, 4}},
    {"MechoGoblinCont aloft", {1, 2, 3, 4}},
    {"TrollWarriorCont", {1, 2}},
    {"TrollSpearmanCont", {1, 2}},
    {"TrollShamanCont", {1, 2}},
    {"TrollArcherCont", {1, 2, 3}},
    {"TrollWizardCont", {1, 2, 3, 4, 5, 6}},
    {"TrollPriestCont", {1, 2, 3, 4, 5, 6}},
    {"SkeletonCont", {1, 2, 3}},
    {"NecromancerCont", {1, 2, 3}},
    {"GhostCont", {1, 2}},
    {"ButcherCont", {1, 2, 3}},
    {"SkeletonKingCont", {1, 2, 3, 4, 5}},
    {"YetiCont", {1, 2, 3}},
    {"SavageCont", {1, 2}},
    {"GiantCont", {1, 2, 3}},
    {"IceSkeletonCont", {1, 2}},
    {"IceMonsterCont", {1, 2, 3, 4, 5, 10}},
    {"DemonLightningCont", {1, 2, 3}},
    {"DevilCont", {1, 2}},
    {"DemonAssassinCont", {1, 2}},
    {"DemonSmasherCont", {1, 2, 3}},
    {"DemonBossCont", {1, 2, 3, 4, 5, 6}},
};

class CampaignTest : public testing::Test, public Stage {
protected:
    /// Plays a run to its end, and notes which attacks are made in it.
    Report Watch(Playtest& run) {
        constexpr int kTicksBetweenLooks = 20;
        // The loop's condition is what advances the game, so ticks without a look are played as
        // well. An attack that begins and ends between two looks goes unnoticed.
        for (int tick = 0; run.Tick(); ++tick) {
            if (tick % kTicksBetweenLooks != 0) continue;
            run.game().scene().root().ForEach([&](const Object& object) {
                if (const auto* enemy = object.Is("Enemy") ? object.Get<EnemyController>() : nullptr) Note(*enemy);
            });
        }
        return run.Play();
    }

    void Note(const EnemyController& enemy) {
        const auto* mech = enemy.Get<MechoGoblinCont>();
        const std::string kind =
            enemy.type().name + (mech && mech->Stage == MechoGoblinCont::Form::Flyer ? " aloft" : "");
        // Zero means no attack, and leaves seen without an entry. The scene is noted all the same,
        // so a kind that never attacked can still be replayed.
        if (enemy.attack) seen[kind].insert(enemy.attack);
        metIn[kind].insert(enemy.scenes().name());
    }

    void ExpectToWinEveryLevel(const Plan& plan) {
        Playtest run(content, plan);
        const Report report = Watch(run);
        EXPECT_EQ(report.outcome, "finished") << run.pilot()->Account();
        for (int level = 1; level <= 25; ++level) EXPECT_TRUE(run.game().store.Has(keys::Level(level))) << level;
    }

    Repertoire seen;
    /// The levels in which each kind has appeared.
    std::map<std::string, std::set<std::string>> metIn;
};

TEST_F(CampaignTest, TheGameCanBePlayedThroughOnEasy) {
    ExpectToWinEveryLevel({.pilot = PilotKind::Campaign, .seed = 1, .keys = {"DifficultyLevel=1"}});
}

TEST_F(CampaignTest, TheGameCanBePlayedThroughOnStandardAndEveryAttackHappens) {
    ExpectToWinEveryLevel({.pilot = PilotKind::Campaign, .seed = 1});

    // Attacks are rolled, so one run may miss some. A hero who does less damage gives their owners more time.
    constexpr size_t kMostReplays = 12;
    for (const auto& [kind, attacks] : kEveryAttack) {
        const std::vector levels(metIn[kind].begin(), metIn[kind].end());
        // A kind that was never met has no levels to replay, so it stays out of seen and fails the
        // comparison at the end.
        for (size_t i = 0; i < kMostReplays && !levels.empty() && seen[kind] != attacks; ++i) {
            const std::string& scene = levels[i % levels.size()];
            // Replays go round the levels in turn: with three of them, replay 4 takes the second.
            // The seed changes each time, so that the attacks are rolled differently.
            Playtest run(content, {.scene = scene, .pilot = PilotKind::Auto, .seed = i, .keys = {"HealthUpgrade=10"}});
            Watch(run);
        }
    }
    // The match must be exact, so an attack or a kind missing from the table fails too.
    EXPECT_THAT(seen, testing::ContainerEq(kEveryAttack));
}

}  // namespace
}  // namespace ember::playtest
