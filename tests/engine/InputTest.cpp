/*
 * Sets raw keys, fingers and pads on an Input and checks what each Advance, one per tick, makes of
 * them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace ember {
namespace {

TEST(InputTest, PressesShorterThanATickAreAllReported) {
    Input input;
    // The repeated `true` is no change, which leaves four changes for five ticks. Each tick takes
    // one of them, so the last shows nothing.
    for (const bool down : {true, true, false, true, false}) input.SetKey(Key::Space, down);
    std::string seen;
    for (int tick = 0; tick < 5; ++tick) {
        input.Advance();
        seen += input.key(Key::Space).pressed() ? 'v' : input.key(Key::Space).released() ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST(InputTest, AFlickLandsAndLiftsWhereItDid) {
    Input input;
    input.SetFinger(7, {10, 0}, true);
    input.SetFinger(7, {90, 0}, false);
    input.Advance();
    // The reference is kept across the next Advance and shows the pointer's new state.
    const Pointer& finger = input.pointers()[1];
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(finger.position.x, 10);
    input.Advance();
    EXPECT_TRUE(finger.contact.released());
    EXPECT_EQ(finger.position.x, 90);
}

TEST(InputTest, AStickRestsSnapsAndYieldsToTheKeys) {
    const struct {
        float stick;
        bool rightKey;
        float axis;
    } cases[] = {{0.15f, false, 0}, {0.5f, false, 0.5f}, {0.75f, false, 1}, {-0.75f, false, -1}, {-0.3f, true, 1}};
    for (const auto& [stick, rightKey, axis] : cases) {
        Input input;
        input.SetPadStick(1, {stick, 0});
        input.SetKey(Key::D, rightKey);
        input.Advance();
        EXPECT_EQ(input.axes().x, axis) << stick;
    }
}

TEST(InputTest, AnUnpluggedPadLetsGo) {
    Input input;
    input.SetPadButton(2, Pad::A, true);
    input.SetPadStick(2, {1, -1});
    input.Advance();
    EXPECT_TRUE(input.Submit(&Switch::held));
    input.ReleasePad(2);
    input.Advance();
    // Unplugging must show up as a release, not just as a button that is no longer held.
    EXPECT_TRUE(input.Submit(&Switch::released));
    EXPECT_EQ(input.axes(), Vec2());
}

}  // namespace
}  // namespace ember
