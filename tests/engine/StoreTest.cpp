/*
 * Checks that saved values survive odd locales, damaged files, failed writes and a killed process.
 * The helpers open a fresh Store on each call, so what they read has been through the disk and not
 * just through memory. Each test works in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <locale>

#include "engine/core/Files.h"
#include "engine/storage/Store.h"

namespace ember {
namespace {

class StoreTest : public testing::Test {
protected:
    // mkdtemp replaces the six X's in place, so from here on the string holds the real folder
    // name.
    void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    bool SaveGold(int gold) {
        Store store(folder);
        store.SetInteger("Gold", gold);
        return store.Save();
    }
    int SavedGold() const { return Store(folder).Integer("Gold"); }
    std::string file() const { return folder + "/save.yaml"; }

    std::string folder = testing::TempDir() + "store-XXXXXX";
};

TEST_F(StoreTest, ValuesComeBackExactlyInACommaLocale) {
    // A stream under this locale would write -1234567 as -1.234.567 and 0.1 as 0,1.
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Includes a subnormal (1e-42) and the largest finite float, the two ends where digits are
    // easily lost.
    const std::array reals{0.1f, -1234.5677f, 3.f, 1e20f, 1e-42f, 3.4028235e38f};
    const std::locale usual = std::locale::global({std::locale(), new Commas});
    Store store(folder);
    for (int i = 0; i < std::ssize(reals); ++i) store.SetReal(StoreKey("Real_") + i, reals[i]);
    store.SetInteger("Gold", -1234567);
    EXPECT_TRUE(store.Save());
    // Loaded before the usual locale returns, so that reading is tested under the commas too.
    const Store loaded(folder);
    std::locale::global(usual);

    for (int i = 0; i < std::ssize(reals); ++i) EXPECT_EQ(loaded.Real(StoreKey("Real_") + i), reals[i]);
    EXPECT_EQ(loaded.Integer("Gold"), -1234567);
}

TEST_F(StoreTest, AnEmptiedStoreIsNotTakenForADamagedOne) {
    SaveGold(5);
    Store store(folder);
    store.DeleteAll();
    store.Save();
    // Were the empty file taken for damaged, the save before it would bring back the 5.
    EXPECT_FALSE(Store(folder).Has("Gold"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
    // The second is sound YAML cut off before its end marker; the last four do have the marker, so
    // its presence alone proves nothing.
    const std::string damages[] = {
        "", "---\nGold: 2", "---\nGold: lots\n...\n", "{[\xff\x01\n...\n", "...\n", std::string(64, '\0') + "...\n"};
    int count = 0;
    for (const std::string& damage : damages) {
        // Two saves leave the count as the older good state behind the 200 that is then
        // overwritten.
        SaveGold(++count);
        SaveGold(200);
        std::ofstream(file()) << damage;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SavedGold(), count);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_EQ(ReadFile(file() + ".damaged-" + std::to_string(count)), damage);
    }
}

TEST_F(StoreTest, AFailedSaveLeavesTheOldFileWholeAndIsMadeUpLater) {
    SaveGold(1);
    Store store(folder);
    store.SetInteger("Gold", 2);
    // Saving goes through the .new file first, and writes to /dev/full fail as on a full disk.
    std::filesystem::create_symlink("/dev/full", file() + ".new");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save());
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SavedGold(), 1);

    std::filesystem::remove(file() + ".new");
    // The store still holds the unsaved 2, so saving again is enough.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SavedGold(), 2);
}

TEST_F(StoreTest, AKilledProcessLosesNoCompletedSave) {
    for (int round = 0; round < 30; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // A number is reported only once its save has returned. Counting on from the saved
            // value makes anything left from an earlier round too small to pass.
            for (int gold = SavedGold() + 1; SaveGold(gold) && write(reports[1], &gold, sizeof gold) > 0;) ++gold;
            _exit(1);
        }
        // While the parent kept this end open, the draining loop below would never see the end of
        // the pipe.
        close(reports[1]);
        int completed = 0;
        EXPECT_GT(read(reports[0], &completed, sizeof completed), 0);
        usleep(37 * round);  // Any instant must do; this only spreads them.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &completed, sizeof completed) > 0) continue;
        close(reports[0]);
        // The saved number may be greater, as the kill can fall between a save and its report.
        EXPECT_GE(SavedGold(), completed);
    }
}

}  // namespace
}  // namespace ember
