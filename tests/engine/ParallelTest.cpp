/*
 * Runs MakeInOrder with results that may be made out of turn, and checks that they are taken in
 * turn, within a limit on the work ahead, and that a failure also waits its turn.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>

#include "engine/core/Parallel.h"

namespace ember {
namespace {

TEST(Parallel, TakesEachResultInOrderAndMakesLittleAhead) {
    constexpr size_t kCount = 300, kMostAhead = 8;
    // Weights run from 1 to 4. With the first three items waiting, 1 + 2 + 3 = 6 are in use, so
    // the fourth, of weight 4, would pass the limit of 8 and has to wait.
    const auto weigh = [](size_t i) { return i % 4 + 1; };
    std::atomic<size_t> ahead = 0, mostAhead = 0;
    std::vector<size_t> taken;
    MakeInOrder(
        kCount,
        [&](size_t i) {
            const size_t now = ahead += weigh(i);
            // Raises the maximum atomically: a failed exchange reloads `seen`, and the loop ends
            // once `seen` is no less than `now`.
            for (size_t seen = mostAhead; seen < now && !mostAhead.compare_exchange_weak(seen, now);) {
            }
            return i * i;
        },
        [&](size_t i, size_t square) {
            EXPECT_EQ(square, i * i);
            ahead -= weigh(i);
            taken.push_back(i);
        },
        weigh, kMostAhead);
    std::vector<size_t> all(kCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(taken, all);
    EXPECT_LE(mostAhead, kMostAhead);
}

TEST(Parallel, ThrowsWhatIsThrownInItsTurn) {
    std::vector<size_t> taken;
    const auto make = [](size_t i) {
        if (i == 40 || i == 70) throw std::runtime_error(std::to_string(i));
        return i;
    };
    try {
        MakeInOrder(100, make, [&](size_t, size_t made) { taken.push_back(made); });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        // Item 70 may fail before item 40 does, but 40 comes first in order. Items 0 to 39 are
        // still taken.
        EXPECT_STREQ(error.what(), "40");
    }
    EXPECT_EQ(taken.size(), 40u);
}

}  // namespace
}  // namespace ember
