/*
 * Puts the hero on each kind of moving platform and checks that it is carried along, let go and,
 * where the platform does so, brought back. Being carried means that the hero's object is a child
 * of the deck, which is what `Riding` and the parent checks look at. Positions are read from the
 * deck, since that is the part that moves.
 */
#include "level/LevelStage.h"
#include "level/Platforms.h"

namespace ember {
namespace {

class Platforms : public LevelTest {
protected:
    Vec2 Deck(const std::string& platform) const { return At(platform + "/Track/Car/Deck").position(); }
    // Sets the hero down 1 above the deck and gives it time to land, so that it is riding on
    // return.
    void Board(const std::string& platform) {
        Place(Deck(platform) + Vec2{0, 1});
        Run(0.3f);
    }
};

TEST_F(Platforms, CarryTheHeroAndGoldThereAndBackInAnyDirection) {
    for (const int heading : {0, 40, 90, 180, 270}) {
        SCOPED_TRACE(heading);
        LevelStage stage;
        stage.Play("It: {from: level/moving, at: [100, 80], width: 60, distance: 40, heading: " +
                   std::to_string(heading) + "}");
        const Object& deck = stage.At("It/Track/Car/Deck");
        stage.Place(Vec2(deck.position()) + Vec2{-15, 1});
        const Object& gold = stage.Spawn("level/gold_big", Vec2(deck.position()) + Vec2{15, 3});
        stage.Run(1);
        // Offsets from the deck, taken once both have settled; they should hardly change however
        // the deck moves.
        const Vec3 heroSeat = stage.hero().position() - deck.position();
        const Vec3 goldSeat = gold.position() - deck.position();
        // Starts inside out, so that the first sample replaces both ends: a distance of 12 gives
        // 12 to 12.
        Range travelled{100, 0};
        for (int tick = 0; tick < 300; ++tick) {
            stage.Tick();
            ASSERT_TRUE(stage.hero().OnGround);
            const float along = glm::distance(Vec2(deck.position()), Vec2{100, 80});
            travelled = {std::min(travelled.min, along), std::max(travelled.max, along)};
        }
        EXPECT_NEAR(travelled.min, 0, 0.5f);
        EXPECT_NEAR(travelled.max, 40, 0.5f);
        EXPECT_LT(glm::distance(stage.hero().position() - deck.position(), heroSeat), 0.3f);
        EXPECT_LT(glm::distance(gold.position() - deck.position(), goldSeat), 1);
        stage.Tap(Key::Space, 5);
        EXPECT_FALSE(stage.Riding());
    }
}

TEST_F(Platforms, LetGoOfAHeroWhoStepsStraightOntoAnother) {
    // With a speed of 0 the decks stay put, and the hero walks from one to the next without
    // touching the floor between.
    Play(
        "First: {from: level/moving, at: [100, 20], distance: 50, speed: 0}\n"
        "Second: {from: level/moving, at: [128, 20], distance: 50, speed: 0}\n"
        "Ledge: {from: level/ledge, at: [158, 20]}");
    // The second pass shows that a platform takes the hero again after it has let go.
    for (int pass = 0; pass < 2; ++pass) {
        Board("First");
        EXPECT_EQ(hero().object().parent(), &At("First/Track/Car/Deck"));
        RunTo(128);
        EXPECT_EQ(hero().object().parent(), &At("Second/Track/Car/Deck"));
        RunTo(158);
        EXPECT_FALSE(Riding());
    }
}

TEST_F(Platforms, ARaftStartsOver) {
    Play("Raft: {from: level/flow, at: [100, 20], distance: 80}");
    ASSERT_TRUE(RunUntil([&] { return Deck("Raft").x > 179; }));
    // The raft's end is at 180. To be near 101 only 5 ticks later it must have jumped to its start
    // and set off again, not travelled back.
    Tick(5);
    EXPECT_NEAR(Deck("Raft").x, 101, 1);
}

TEST_F(Platforms, ACartGoesOnlyWithTheHeroAndStopsAtItsEnd) {
    Play("Cart: {from: level/cart, at: [60, 20], distance: 200}");
    EXPECT_EQ(Deck("Cart").x, 60);
    Board("Cart");
    Run(2);
    Place({0, 0});
    Run(10);
    // The cart has had 10 seconds alone, so staying under 110 means that it stopped when the hero
    // left.
    EXPECT_LT(Deck("Cart").x, 110);
    Board("Cart");
    Run(10);
    // The second ride goes on from where the cart stood, to 60 + 200 = 260.
    EXPECT_NEAR(Deck("Cart").x, 260, 1);
    EXPECT_NEAR(feet().x, 260, 2);
}

TEST_F(Platforms, ACartsEndBoardsKeepTheHeroAboard) {
    Play("Cart: {from: level/cart, at: [60, 20], distance: 400}");
    Board("Cart");
    for (const Key way : {Key::Left, Key::Right}) {
        // Three seconds of running would cover 165 units; the end boards hold the hero 35.5 from
        // the middle.
        Tap(way, 180);
        EXPECT_NEAR(std::abs(feet().x - Deck("Cart").x), 35.5f, 1);
        EXPECT_TRUE(Riding());
    }
}

TEST_F(Platforms, ALiftComesBackForAHeroWhoStepsOffAndRisesOnce) {
    Play("Lift: {from: level/lift, at: [60, 16], distance: 84}");
    Board("Lift");
    Run(3);
    EXPECT_GT(Deck("Lift").y, 50);
    Place({60, 0});
    Run(5);
    EXPECT_NEAR(Deck("Lift").y, 16, 1);
    Board("Lift");
    Run(10);
    // The top is at 16 + 84 = 100, and the lift has to stay there once it arrives.
    EXPECT_NEAR(feet().y, 100, 1);
}

TEST_F(Platforms, ACrumblingLedgeDropsTheHeroAndComesBack) {
    Play("Ledge: {from: level/crumbling, at: [60, 20]}");
    for (int pass = 0; pass < 2; ++pass) {
        Place({60, 21});
        Run(0.7f);
        EXPECT_NEAR(feet().y, 20, 0.1f);
        // Long enough for the ledge to give way and also to return, as the next pass lands on it
        // at once.
        Run(4);
        EXPECT_NEAR(feet().y, 0, 0.1f);
    }
}

}  // namespace
}  // namespace ember
