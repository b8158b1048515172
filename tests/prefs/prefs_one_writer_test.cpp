// One writer per store, and changes made on what the file holds: a second
// opener is refused while the first lives, a change adds to the stored value
// whoever wrote it last, a write lock held at start is waited out, and the
// write-ahead log stays small enough for a nearly full disk.
#include "engine/prefs.h"
#include "prefs_fixtures.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

#include <sqlite3.h>

namespace {
using namespace prefs_test;
using engine::SqlitePrefs;

// A connection of another program on the store, outside the game's hold.
struct OtherProgram {
    explicit OtherProgram(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
    ~OtherProgram() { sqlite3_close(db); }
    void run(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3* db = nullptr;
};

TEST(PrefsOneWriter, ASecondOpenerIsRefusedWhileTheFirstHoldsTheStore) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    auto first = SqlitePrefs::open(file);
    ASSERT_TRUE(first);
    first->setInt("CoinsTotal", 5);
    log.take();

    EXPECT_FALSE(SqlitePrefs::open(file));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("in use by another copy of the game"), std::string::npos) << lines[0];
    bool inUse = false;
    EXPECT_FALSE(SqlitePrefs::open(file, engine::Durability::PowerLoss, &inUse));
    EXPECT_TRUE(inUse);
    EXPECT_FALSE(engine::openPrefs(file, engine::Durability::PowerLoss, &inUse)) << "no memory store stands in";
    EXPECT_TRUE(log.take().empty()) << "the caller that asked says it";

    first->setInt("CoinsTotal", 6);
    first.reset();
    auto second = SqlitePrefs::open(file, engine::Durability::PowerLoss, &inUse);
    ASSERT_TRUE(second);
    EXPECT_FALSE(inUse);
    EXPECT_EQ(second->getInt("CoinsTotal"), 6);
}

// Another writer changed the file since the store was read: a credit adds to
// what the file holds and a purchase sees the bought flag it set.
TEST(PrefsOneWriter, WalletChangesAreMadeOnTheStoredValuesNotOnACopyReadEarlier) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    Wallet wallet(*prefs);
    ASSERT_TRUE(wallet.creditCoins(100));

    OtherProgram other(file);
    other.run(
        "UPDATE prefs SET value = 1500 WHERE key = 'CoinsTotal'; "
        "INSERT INTO prefs VALUES ('Dress_4_buy', 1)");
    EXPECT_TRUE(wallet.creditCoins(20));
    EXPECT_EQ(wallet.coins(), 1520);
    EXPECT_FALSE(wallet.buyItem("Dress_4", {Currency::Coins, 300})) << "bought already, on disk";
    EXPECT_EQ(wallet.coins(), 1520) << "charged twice";
    EXPECT_TRUE(wallet.trySpendCoins(520));
    prefs.reset();
    EXPECT_EQ(SqlitePrefs::open(file)->getInt("CoinsTotal"), 1000);
}

// The write lock held by another program past the busy wait at start: the
// run plays on from the stored values, says saving is off, and saves every
// change once the lock is gone.
TEST(PrefsOneWriter, AWriteLockHeldAtStartIsWaitedOutAndEveryChangeSavedAfter) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    SqlitePrefs::open(file)->setInt("CoinsTotal", 70);
    OtherProgram other(file);
    other.run("BEGIN IMMEDIATE");

    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), 70);
    EXPECT_TRUE(log.contains("locked by another program"));
    Wallet(*prefs).creditCoins(5);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), 75);
    EXPECT_FALSE(prefs->notSavingReason().empty());

    other.run("COMMIT");
    prefs->setString("MusicState", "off");
    EXPECT_TRUE(prefs->notSavingReason().empty()) << prefs->notSavingReason();
    EXPECT_EQ(prefs->unsavedCount(), 0u);
    prefs.reset();
    auto reopened = SqlitePrefs::open(file);
    EXPECT_EQ(reopened->getInt("CoinsTotal"), 75);
    EXPECT_EQ(reopened->getString("MusicState"), "off");
}

// Thousands of commits leave a log of a few hundred kilobytes, and a disk
// with no room past the log still takes the next commit after a checkpoint.
TEST(PrefsOneWriter, TheLogStaysSmallAndADiskFullUpToTheLogStillTakesCommits) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    const fs::path wal = fs::path(file) += "-wal";
    auto prefs = SqlitePrefs::open(file, engine::Durability::ProcessKill);
    ASSERT_TRUE(prefs);
    std::uintmax_t largest = 0;
    for (int n = 0; n < 3000; ++n) {
        prefs->setString("Key" + std::to_string(n % 50), std::string(200, static_cast<char>('a' + n % 26)));
        largest = std::max(largest, fs::file_size(wal));
    }
    EXPECT_LE(largest, 512u * 1024) << "the log grows without a checkpoint";

    for (int n = 0; n < 5; ++n) {
        FileSizeLimit fullUpToTheLog(fs::file_size(wal));
        prefs->setInt("CoinsTotal", 100 + n);
        EXPECT_EQ(prefs->unsavedCount(), 0u) << "write " << n;
    }
    EXPECT_FALSE(log.contains("could not save"));
    prefs.reset();
    EXPECT_EQ(SqlitePrefs::open(file)->getInt("CoinsTotal"), 104);
}

}  // namespace
