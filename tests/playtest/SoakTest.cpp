/*
 * Plays each listed scene for a while, on both difficulties and with nothing or everything bought,
 * to see whether anything throws. A visit hands the game in turn to the auto pilot and the monkey,
 * and before each tick checks for states in which a player would be stuck. Such a state is thrown
 * as an exception, which the test turns into a failure with the scene, the purchases and the seed
 * in its trace. A visit ends early when the scene changes, and a new game then uses up the time
 * that is left.
 */
#include <fmt/core.h>

#include "Stage.h"
#include "enemies/common/Ambush.h"
#include "enemies/common/EnemyStats.h"
#include "engine/animation/AnimationMachine.h"
#include "hero/HeroStats.h"
#include "playtest/AutoPilot.h"
#include "playtest/Monkey.h"
#include "shell/CanvasScript.h"
#include "shell/SavedKeys.h"

namespace ember::playtest {
namespace {

// A constant because the tests are instantiated over it before there is any content to ask; the
// short test asserts that it fits the list.
constexpr int kListedScenes = 27;

/// Every stat, talent and spell, with a main spell and two additional ones picked at random.
void BuyEverything(Store& store, Random& random) {
    for (const StoreKey& stat : {keys::kHealthUpgrade, keys::kManaUpgrade, keys::kSpellDamageUpgrade}) {
        store.SetInteger(stat, kMaxStatLevel);
    }
    // Goes by the numbers of the enum, so a talent placed outside this range would not be bought.
    for (int talent = static_cast<int>(Talent::Composure); talent <= static_cast<int>(Talent::Steadfast); ++talent) {
        store.SetInteger(keys::Upgrade(talent), 1);
    }
    constexpr int kSpells = static_cast<int>(Skill::AttackSpeed);
    for (int spell = 1; spell <= kSpells; ++spell) store.SetInteger(keys::AddSpell(spell), 1);
    for (int upgrade = 1; upgrade <= static_cast<int>(SpellUpgrade::Wind3); ++upgrade) {
        store.SetInteger(keys::MainSpellUpgrade(upgrade), 1);
    }
    store.SetInteger(keys::kAttackType, random.Integer(1, 5));
    const int first = random.Integer(0, kSpells);
    store.SetInteger(keys::AddSpellEquip(1), first + 1);
    // An offset from the first spell, wrapped round, so that the two differ. With 8 spells, a
    // first of 6 and an offset of 3, the slots get 7 and 2.
    store.SetInteger(keys::AddSpellEquip(2), (first + random.Integer(1, kSpells)) % kSpells + 1);
}

/// One visit to a scene. Alone the monkey would never get far, so it takes turns with the auto pilot.
class Visit {
public:
    Visit(Game& game, uint64_t seed) : game_(game), monkey_(game, seed), hero_(FindHero(game.scene())) {
        // Without a hero, or in the hub, there is no auto pilot and the monkey has every turn.
        if (!hero_ || hero_->InHub) return;
        pilot_.emplace(game);
    }

    /// Plays until the scene is left or `ticks` are up, and says how many it took. Throws if the player has no way on.
    int Play(int ticks) {
        const int loads = game_.scenes.loads();
        // A load during a tick ends the loop only after that tick is counted, so a visit given any
        // ticks takes at least one, and the caller's countdown always gets on.
        for (; tick_ < ticks && game_.scenes.loads() == loads && sinceEnd_ < kEndScreen; ++tick_) {
            if (hero_) {
                CheckEnd();
                CheckAmbushes();
            }
            Act();
            game_.Advance();
        }
        return tick_;
    }

private:
    static constexpr int kRound = 9 * kSecond, kMonkeysTurn = 3 * kSecond;
    static constexpr int kEndScreen = 10 * kSecond, kLongestStray = 10 * kSecond;

    void Act() {
        // A round is 540 ticks: the pilot has 0 to 359 and the monkey 360 to 539.
        const int turn = tick_ % kRound;
        // At each change of turn, so that a button held by one does not stay down for the other.
        if (turn == 0 || turn == kRound - kMonkeysTurn) game_.input.ReleaseAll();
        // A hero with nothing would otherwise see only the start of the later levels.
        if (turn == 0 && hero_ && !hero_->Dead) hero_->HS->healthChange(hero_->HS->maxHealth);
        if (!pilot_ || turn >= kRound - kMonkeysTurn || game_.time.scale == 0) return monkey_.Act();
        monkey_.Inspect();
        pilot_->Act();
    }

    void CheckEnd() {
        // Ticks in which time stands still do not count towards the end screen.
        if (game_.time.scale == 0 || !(hero_->Dead || HasWon(*hero_))) return;
        const bool shown = HasWon(*hero_) || hero_->CANV->GameOverObj->active();
        // At the 600th tick the visit ends either way: by this failure, or by the condition of the
        // loop in Play.
        if (++sinceEnd_ == kEndScreen && !shown) Fail("the hero is dead without a game-over screen", hero_->object());
    }

    void CheckAmbushes() {
        if (tick_ % kSecond != 0) return;
        for (const Ambush* walls : game_.scene().FindAll<Ambush>()) {
            // Only an ambush that is running and still counts enemies is looked at.
            if (!walls->Get<AnimationMachine>()->enabled() || walls->NumberOfEnemies <= 0) continue;
            const Vec2 left = walls->Left->position();
            const Vec2 right = walls->Right->position();
            // From wall to wall, with room below and above: walls at (0, 0) and (500, 0) give an
            // arena from (0, -40) to (500, 160).
            const Box arena{left - Vec2{0, 40}, right + Vec2{0, 160}};
            if (!arena.Contains(hero_->position())) Fail("the hero is shut out of an ambush", hero_->object());
            int fighting = 0;
            const Object* stray = nullptr;
            for (const EnemyStats* enemy : game_.scene().FindAll<EnemyStats>()) {
                if (enemy->CurrentAmbush.get() != walls) continue;
                ++fighting;
                if (!arena.Contains(enemy->position())) stray = &enemy->object();
            }
            // Looks are a second apart, so each adds 60 ticks. The tenth in a row reaches 600,
            // which is still allowed, and the eleventh fails; a look without a stray starts again
            // from 0.
            strayed_ = stray ? strayed_ + kSecond : 0;
            if (strayed_ > kLongestStray) Fail("an enemy has left its ambush", *stray);
            if (fighting == 0) Fail("an ambush waits for an enemy that never came", walls->object());
        }
    }

    void Fail(std::string_view what, const Object& who) const {
        throw std::runtime_error(
            fmt::format("{}: '{}' at ({}, {})", what, who.name(), who.position().x, who.position().y));
    }

    Game& game_;
    Monkey monkey_;
    Ref<HeroController> hero_;
    std::optional<AutoPilot> pilot_;
    int tick_ = 0;
    int sinceEnd_ = 0;
    int strayed_ = 0;
};

/// By the scene's place in the list.
class Soak : public testing::TestWithParam<int> {
protected:
    /// Plays so long on each difficulty, with nothing and with everything bought.
    void Play(int seconds) {
        const std::string& scene = stage.content.settings().scenes.at(GetParam());
        for (const bool easy : {false, true}) {
            for (const bool rich : {false, true}) {
                // If a visit leaves the scene after 200 of 540 ticks, another is played for the
                // remaining 340.
                for (int left = seconds * kSecond; left > 0;) left -= PlayOnce(scene, easy, rich, left);
            }
        }
    }

    int PlayOnce(const std::string& scene, bool easy, bool rich, int ticks) {
        const uint64_t seed = random.Integer(0, 1 << 30);
        SCOPED_TRACE(fmt::format("{}, easy {}, everything bought {}, seed {}", scene, easy, rich, seed));
        Game game(stage.content, {.seed = seed});
        game.store.SetInteger(keys::kDifficulty, easy);
        if (rich) BuyEverything(game.store, random);
        game.scenes.Load(scene);
        game.scenes.ApplyRequest();
        // If the visit throws, `ticks` keeps its old value, so the caller takes all the time as
        // used and does not fail over and over.
        EXPECT_NO_THROW(ticks = Visit(game, seed).Play(ticks));
        return ticks;
    }

    Stage stage;
    // No two pairs of scene and random_seed share a seed, as the scene's place is below 27: place
    // 5 with random_seed 3 gives 86.
    Random random{static_cast<uint64_t>(GetParam() + kListedScenes * GTEST_FLAG_GET(random_seed))};
};

TEST_P(Soak, NothingBreaksInARound) {
    ASSERT_EQ(stage.content.settings().scenes.size(), kListedScenes);
    // Exactly one round, so that the pilot and the monkey both get their turn.
    Play(9);
}

// 36000 / 108 + 1 is 334 seconds for each of the 4 combinations in each of the 27 scenes, just
// over ten hours of game time in all.
TEST_P(Soak, DISABLED_NothingBreaksInTenHours) { Play(10 * 3600 / (4 * kListedScenes) + 1); }

INSTANTIATE_TEST_SUITE_P(Shipped, Soak, testing::Range(0, kListedScenes));

}  // namespace
}  // namespace ember::playtest
