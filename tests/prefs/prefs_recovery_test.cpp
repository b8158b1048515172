// A preferences file that cannot be trusted is moved aside untouched, logged
// once, and the game goes on with a fresh store that keeps what it writes.
#include "engine/prefs.h"
#include "prefs_fixtures.h"
#include "support/run_game.h"

#include <sqlite3.h>

#include <functional>
#include <map>
#include <random>
#include <set>

namespace {
using namespace prefs_test;
using engine::PrefValue;
using engine::SqlitePrefs;

// Puts damaged, foreign, empty or oddly filled files where the store belongs, or takes away the
// room to write, then checks what opening returns, what is left in the folder and what was logged.
// Damaged files must move aside with their bytes, foreign ones must stay in place, and refused
// writes must be kept until they can be saved. Small makers build the files, through raw SQLite or
// a real store, and tables of them feed the parameterised tests. The log is emptied between steps
// so that line counts cover one step, and a store is closed before SqlitePrefs opens the same path
// again.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The same seed gives the same bytes on every platform, so a test can build the expected content
// again instead of keeping a copy.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// A real store with enough values to span many pages, closed cleanly.
void writeRealStore(const fs::path& file) {
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    // 400 values of 100 characters are 40,000 bytes of text, so cutting the file in half takes
    // away real pages. The store closes on return, before the caller measures the file.
    for (int i = 0; i < 400; ++i) prefs->setString("Key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

// Everything at a path: the bytes of a file, or of each file under a folder.
std::map<std::string, std::string> contents(const fs::path& path) {
    std::map<std::string, std::string> found;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) found[fs::relative(entry.path(), path).string()] = readFile(entry.path());
    } else if (fs::exists(path)) {
        // A single file goes under an empty name, so its content compares equal after it has been
        // renamed. A path with nothing at it gives an empty map.
        found[""] = readFile(path);
    }
    return found;
}

std::vector<fs::path> movedAside(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // A store's log and index move with it and share the prefix, so they are left out here;
        // one moved store then counts as one entry.
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// In HeaderThenNoise the length 16 is passed so that the zero byte ending SQLite's header text is
// kept; the 8176 bytes of noise bring the file to 8192, the size of the RandomBytes case.
const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path& f) { writeFile(f, randomBytes(8192, 1)); }},
    {"TextFile", [](const fs::path& f) { writeFile(f, "MusicState=on\nCoinsTotal=120\n"); }},
    {"HeaderThenNoise",
     [](const fs::path& f) { writeFile(f, std::string("SQLite format 3\0", 16) + randomBytes(8176, 2)); }},
    {"TruncatedDatabase",
     [](const fs::path& f) {
         writeRealStore(f);
         // writeRealStore has closed the store by now, so the size read here is that of the
         // finished file.
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
};

class BadPrefsFile : public ::testing::TestWithParam<BadFile> {
protected:
    fs::path file() const { return dir_ / "prefs.db"; }

    TempDir dir_;
    LogCapture log_;
};

TEST_P(BadPrefsFile, IsMovedAsideWithItsBytesAndAFreshStoreKeepsWrites) {
    GetParam().make(file());
    const auto original = contents(file());
    // The += joins the suffix to the file name, where / would make a path below it. SQLite looks
    // for a log under this name, so the old one has to leave together with the bad file and not be
    // met by the fresh store.
    writeFile(fs::path(file()) += "-wal", "stale companion");
    // Making the truncated case opens a real store, which logs that it starts fresh; that line
    // must not count below.
    log_.take();

    {
        auto prefs = SqlitePrefs::open(file());
        ASSERT_TRUE(prefs);
        // Nothing is taken over from the bad file: even TextFile, which spells out CoinsTotal=120,
        // reads as absent.
        EXPECT_EQ(prefs->lookup("CoinsTotal"), PrefValue());
        prefs->setInt("CoinsTotal", 25);
    }
    const auto aside = movedAside(file());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), original);
    EXPECT_EQ(readFile(fs::path(aside[0]) += "-wal"), "stale companion");

    const auto lines = log_.take();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // The one line names both the old place and the new one, so a player can find the file again.
    EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    auto reopened = SqlitePrefs::open(file());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("CoinsTotal"), 25);
    // The fresh store is an ordinary one by now, so opening it again has nothing to report.
    EXPECT_TRUE(log_.take().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadPrefsFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFileRecovery, TwoBadFilesInARowAreBothKept) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    for (unsigned seed : {10u, 11u}) {
        // In the second round this overwrites the fresh store that the first round left at the
        // path. That store was a temporary and is closed already.
        writeFile(file, randomBytes(4096, seed));
        ASSERT_TRUE(SqlitePrefs::open(file));
    }
    std::set<std::string> kept;
    for (const fs::path& aside : movedAside(file)) kept.insert(readFile(aside));
    // Compared as a set, because a folder is listed in no fixed order. If the second file had
    // replaced the first under the same name, only one content would be found.
    EXPECT_EQ(kept, (std::set<std::string>{randomBytes(4096, 10), randomBytes(4096, 11)}));
}

// A sound database that is no store of this game (another program's, a
// later version's) is never renamed or written: the run keeps its
// preferences in memory and says why.
const BadFile kForeignFiles[] = {
    {"ForeignDatabase",
     [](const fs::path& f) {
         runSql(f, "CREATE TABLE settings (name TEXT, val TEXT); INSERT INTO settings VALUES ('a', 'b');");
     }},
    {"PrefsTableOfAnotherShape",
     [](const fs::path& f) {
         // The table has the expected name and holds a CoinsTotal row, but its value column is
         // declared TEXT, so the name alone must not be enough to accept it.
         runSql(f,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version = 1;"
                "INSERT INTO prefs VALUES ('CoinsTotal', 'lots');");
     }},
    {"LaterVersion",
     [](const fs::path& f) {
         // The temporary store closes at the end of this statement, so the version is changed on a
         // file nobody else holds.
         SqlitePrefs::open(f)->setInt("CoinsTotal", 777);
         runSql(f, "PRAGMA user_version = 2;");
     }},
    {"ExtraTable",
     [](const fs::path& f) {
         SqlitePrefs::open(f)->setInt("CoinsTotal", 777);
         runSql(f, "CREATE TABLE more (a);");
     }},
};

class ForeignPrefsFile : public ::testing::TestWithParam<BadFile> {};

// Runs the whole game, since the fall back to memory happens above SqlitePrefs::open, which itself
// only returns null. The script sets a value to show that the run goes on and that the file still
// does not change.
TEST_P(ForeignPrefsFile, IsLeftUntouchedAndTheRunKeepsPreferencesInMemory) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    GetParam().make(file);
    const auto before = listing(dir.path());

    const auto run = testing_support::runGameScript(dir.path(), "wait 1\nset pref CoinsTotal = 5\n", file);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("is not a preferences store this game can use"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("keeping preferences in memory only"), std::string::npos) << run.output;
    // The run uses the same folder as the store, so names starting with script or output may be
    // new there.
    expectLeftAsItWas(before, listing(dir.path()), "prefs.db", {"script", "output"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForeignPrefsFile, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Values the table's own checks would refuse (written past them) are read as
// absent with one line; every other value is read, and they stay as stored.
TEST(PrefsFileRecovery, ValuesNeitherTextNorANumberAreSkippedAndKept) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    SqlitePrefs::open(file)->setInt("CoinsTotal", 777);
    runSql(file,
           "PRAGMA ignore_check_constraints = 1;"
           "INSERT INTO prefs VALUES ('Blob', zeroblob(1000000)), ('Real', 1.5), ('Huge', 99999999999);");
    log.take();
    {
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->getInt("CoinsTotal"), 777);
        for (const char* key : {"Blob", "Real", "Huge"}) EXPECT_EQ(prefs->lookup(key), PrefValue()) << key;
        // Saving must still work with the odd rows in the table.
        prefs->setInt("CoinsTotal", 778);
    }
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // Three rows are skipped but share one line, which names the first and counts the other two.
    EXPECT_NE(lines[0].find("neither a text nor a 32-bit number (\"Blob\" and 2 more)"), std::string::npos) << lines[0];
    EXPECT_TRUE(movedAside(file).empty());
    EXPECT_EQ(SqlitePrefs::open(file)->getInt("CoinsTotal"), 778);
    // The log was emptied before the last open, so this one line comes from that open and shows
    // the rows are still in the file.
    EXPECT_EQ(log.count("neither a text nor a 32-bit number"), 1u) << "still stored as they were";
}

// Bytes beside the store that are no journal SQLite wrote: the game still
// reads the store and saves to it, and no value is lost.
TEST(PrefsFileRecovery, NoiseWhereAJournalWouldBeDoesNotStopSaving) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    SqlitePrefs::open(file)->setInt("CoinsTotal", 777);
    writeFile(fs::path(file) += "-journal", "not a journal " + randomBytes(3000, 3));

    // The script checks the old value before it sets the new one, so a store replaced by an empty
    // one would show up even though saving worked.
    const auto run = testing_support::runGameScript(
        dir.path(), "wait 1\nexpect pref CoinsTotal == 777\nset pref CoinsTotal = 778\n", file);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("not be saved"), std::string::npos) << run.output;
    EXPECT_EQ(SqlitePrefs::open(file)->getInt("CoinsTotal"), 778);
    EXPECT_TRUE(movedAside(file).empty());
}

struct StartCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    // The line contains the path, which is known only once the temporary folder exists, so it is
    // built from it.
    std::function<std::string(const fs::path&)> expectedLine;
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.name; }

const StartCase kStarts[] = {
    {"NoFile", [](const fs::path&) {},
     [](const fs::path& f) { return "prefs: no stored preferences yet at " + f.string() + "; starting fresh"; }},
    {"ZeroLengthFile",
     [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         writeFile(f, "");
     },
     [](const fs::path& f) { return "prefs: " + f.string() + " was empty; starting with defaults"; }},
    {"DatabaseWithNothingInIt",
     [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         // Creating and dropping a table leaves a valid database file that has a length but no
         // tables. It must be reported just like the file of zero bytes.
         runSql(f, "CREATE TABLE t (a); DROP TABLE t;");
     },
     [](const fs::path& f) { return "prefs: " + f.string() + " was empty; starting with defaults"; }},
};

class PrefsFirstStart : public ::testing::TestWithParam<StartCase> {};

// A missing file and an empty one both start from defaults, but say which it was.
TEST_P(PrefsFirstStart, LogsWhichStartItWasAndKeepsWrites) {
    TempDir dir;
    LogCapture log;
    // The folder not-yet is missing in the NoFile case, so opening the store has to create it as
    // well.
    const fs::path file = dir / "not-yet" / "prefs.db";
    GetParam().prepare(file);
    {
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        prefs->setString("MusicState", "on");
    }
    // The whole log is compared, so writing the value and closing the store must add no line of
    // their own.
    EXPECT_EQ(log.take(), std::vector<std::string>{GetParam().expectedLine(file)});
    EXPECT_TRUE(movedAside(file).empty());
    EXPECT_EQ(SqlitePrefs::open(file)->getString("MusicState"), "on");
    EXPECT_TRUE(log.take().empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, PrefsFirstStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Where no database can be made at all, the game still gets a working store
// and the thing in the way is left alone.
TEST(PrefsFileRecovery, NoPlaceForADatabaseFallsBackToMemory) {
    TempDir dir;
    LogCapture log;
    writeFile(dir / "file", "in the way");
    // The parent of this path is a regular file, so nothing can be created below it, not even by
    // root, whom permission bits would not stop.
    const fs::path file = dir / "file" / "prefs.db";
    EXPECT_FALSE(SqlitePrefs::open(file));
    EXPECT_EQ(log.take().size(), 1u);

    // SqlitePrefs::open gives null here, while openPrefs gives a store that works in memory.
    auto prefs = engine::openPrefs(file);
    ASSERT_TRUE(prefs);
    prefs->setInt("CoinsTotal", 9);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), 9);
    EXPECT_EQ(readFile(dir / "file"), "in the way");
}

TEST(PrefsWriteFailure, IsLoggedKeptForTheRunAndSavedByTheNextWrite) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    prefs->setInt("CoinsTotal", 10);
    log.take();

    {
        // No room at all: not even a checkpoint can make room for the log.
        FileSizeLimit full(0);
        prefs->setInt("CoinsTotal", 40);
        prefs->setString("MusicState", "off");
        // The values refused by the disk are still the ones read back, so the run goes on as if
        // they had been saved.
        EXPECT_EQ(prefs->getInt("CoinsTotal"), 40);
        EXPECT_EQ(prefs->getString("MusicState"), "off");
        EXPECT_EQ(prefs->unsavedCount(), 2u);
    }
    const auto failures = log.take();
    // Each refused write has its own line naming its key, in the order of the writes.
    ASSERT_EQ(failures.size(), 2u) << ::testing::PrintToString(failures);
    EXPECT_NE(failures[0].find("\"CoinsTotal\""), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("\"MusicState\""), std::string::npos) << failures[1];

    // The size limit ended with the block above. This write of a third key must carry the two
    // waiting ones with it, which brings the count from 2 to 0.
    prefs->setInt("Sound", 1);
    EXPECT_EQ(prefs->unsavedCount(), 0u);
    // The store has to be closed first, because a second opener is refused while the first lives.
    prefs.reset();
    auto reopened = SqlitePrefs::open(file);
    EXPECT_EQ(reopened->getInt("CoinsTotal"), 40);
    EXPECT_EQ(reopened->getString("MusicState"), "off");
    EXPECT_EQ(reopened->getInt("Sound"), 1);
}

// A purchase is its debit and its bought flag: when the disk takes the first
// but not the second, neither may be on it.
TEST(PrefsWriteFailure, ValuesWrittenTogetherReachTheDiskTogetherOrNotAtAll) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    prefs->setInt("CoinsTotal", 10);
    log.take();
    const std::string big(100000, 'x');
    {
        // Room for a small commit, not for the big value.
        FileSizeLimit nearlyFull(fs::file_size(fs::path(file) += "-wal") + 3 * 4200);
        // The limit leaves 12,600 bytes past the present log. The coins alone would fit, but the
        // big value needs 100,000, so the pair must fail as one.
        prefs->setMany({{"CoinsTotal", 40}, {"Big", std::string_view(big)}});
        EXPECT_EQ(prefs->unsavedCount(), 2u);

        // Asks the disk through a connection of its own, which sees only what was committed; prefs
        // itself would answer with the value it keeps for the run.
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = 'CoinsTotal'", -1, &query, nullptr);
        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(query, 0), 10) << "the debit went to disk without what it paid for";
        sqlite3_finalize(query);
        sqlite3_close(reader);
    }
    EXPECT_EQ(log.take().size(), 1u) << "one refused write, one line";
    // There is room again but no later write, so closing the store is what must save both values.
    prefs.reset();
    auto reopened = SqlitePrefs::open(file);
    EXPECT_EQ(reopened->getInt("CoinsTotal"), 40);
    EXPECT_EQ(reopened->getString("Big"), big);
}

}  // namespace
