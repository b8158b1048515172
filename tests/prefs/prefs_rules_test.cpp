// How the store commits, and that it only ever moves a file SQLite proves
// damaged: a locked store is left where it is, a failed write is rolled back.
#include <sqlite3.h>

#include <cstdint>
#include <memory>

#include "engine/prefs.h"
#include "prefs_fixtures.h"

namespace {
using namespace prefs_test;
using engine::SqlitePrefs;

// Looks only at the directory's own entries, not below them. A match anywhere in the name counts,
// so what follows ".corrupt-" may vary.
bool anyMovedAside(const TempDir& dir) {
    for (auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// A plain SQLite connection that goes round the store, used to hold locks or plant a trigger.
// Closing it in the destructor releases its locks, so the scope it lives in decides how long it
// interferes.
struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const fs::path& path) { sqlite3_open(path.c_str(), &db); }
    ~Connection() { sqlite3_close(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

TEST(PrefsRules, EveryWriteIsCommittedDurablyThroughTheWriteAheadLog) {
    TempDir dir;
    auto prefs = SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->pragma("journal_mode"), "wal");
    EXPECT_EQ(prefs->pragma("synchronous"), "2") << "FULL";

    // In write-ahead mode FULL syncs the log at each commit, while NORMAL leaves syncing to
    // checkpoints. A commit then survives the death of the process but may be lost with the power.
    auto handedToTheSystem = SqlitePrefs::open(dir / "other.db", engine::Durability::ProcessKill);
    ASSERT_TRUE(handedToTheSystem);
    EXPECT_EQ(handedToTheSystem->pragma("journal_mode"), "wal");
    EXPECT_EQ(handedToTheSystem->pragma("synchronous"), "1") << "NORMAL";
}

TEST(PrefsRules, AStoreSqliteFindsDamagedIsMovedAsideEvenWhenItsRowsStillRead) {
    TempDir dir;
    {
        // The store must close before the file is read: the last connection to close folds the
        // write-ahead log into prefs.db, and until then the rows may sit only in the log.
        auto prefs = SqlitePrefs::open(dir / "prefs.db");
        ASSERT_TRUE(prefs);
        // 300 values of 50 bytes make 15000 bytes, more than the three 4096-byte pages (12288)
        // checked for below.
        for (int i = 0; i < 300; ++i) prefs->setString("key" + std::to_string(i), std::string(50, 'v'));
    }
    // A free-list pointing at a page the table uses: the rows still read,
    // only the integrity check sees the damage.
    std::string bytes = readFile(dir / "prefs.db");
    ASSERT_GT(bytes.size(), 4096u * 3);
    const unsigned char freelist[8] = {0, 0, 0, 2, 0, 0, 0, 1};
    // Offset 32 lies in the SQLite header, where the free-list fields begin. Eight bytes replace
    // eight, so the file keeps its size and every other byte.
    bytes.replace(32, 8, reinterpret_cast<const char*>(freelist), 8);
    writeFile(dir / "prefs.db", bytes);

    LogCapture log;
    auto prefs = SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(prefs);
    EXPECT_TRUE(anyMovedAside(dir));
    EXPECT_EQ(prefs->getString("key7"), "") << "starts fresh";
    EXPECT_EQ(log.count("damaged"), 1u);
}

TEST(PrefsRules, AStoreLockedByAnotherConnectionIsLeftWhereItIsAndReadOnceFree) {
    TempDir dir;
    {
        auto prefs = SqlitePrefs::open(dir / "prefs.db");
        ASSERT_TRUE(prefs);
        prefs->setInt("CoinsTotal", 777);
    }
    {
        Connection other(dir / "prefs.db");
        // BEGIN EXCLUSIVE alone would still let others read in write-ahead mode. The exclusive
        // locking mode keeps them out, and it has to be set before the database is first used.
        ASSERT_EQ(other.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;"), SQLITE_OK);
        LogCapture log;
        auto locked = SqlitePrefs::open(dir / "prefs.db");
        EXPECT_FALSE(locked) << "not opened while another holds it";
        EXPECT_FALSE(anyMovedAside(dir));
        // In exclusive locking mode a commit does not give up the file lock. The lock goes when
        // the connection closes at the end of this block, before the store is opened again.
        other.exec("COMMIT");
    }
    auto prefs = SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), 777);
    EXPECT_FALSE(anyMovedAside(dir));
}

TEST(PrefsRules, AWriteTheDatabaseRefusesIsRolledBackSoTheNextWriteCommits) {
    TempDir dir;
    auto prefs = SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(prefs);
    Connection other(dir / "prefs.db");
    // ABORT undoes the failing statement but leaves a surrounding transaction open, so the store
    // has to roll back itself. Only the key 'Refused' trips the trigger.
    ASSERT_EQ(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
              SQLITE_OK);
    {
        LogCapture log;
        prefs->setInt("Refused", 1);
        EXPECT_EQ(prefs->unsavedCount(), 1u);
        EXPECT_EQ(log.count("could not save \"Refused\""), 1u);
    }
    ASSERT_EQ(other.exec("DROP TRIGGER refuse;"), SQLITE_OK);
    prefs->setInt("Accepted", 2);
    // The earlier value was kept and goes out with this write: the count falls from 1 to 0, and
    // both keys are read back after reopening.
    EXPECT_EQ(prefs->unsavedCount(), 0u);
    prefs.reset();
    auto reopened = SqlitePrefs::open(dir / "prefs.db");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("Refused"), 1);
    EXPECT_EQ(reopened->getInt("Accepted"), 2);
}

}  // namespace
