// What every store must do, run against the in-memory store and against the
// database (there also after closing and reopening it).
#include "engine/prefs.h"
#include "prefs_fixtures.h"

#include <sqlite3.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <set>

namespace {
using namespace prefs_test;
using engine::MemoryPrefs;
using engine::Prefs;
using engine::PrefValue;
using engine::SqlitePrefs;

// One store under test. When persists is false the fixture never closes it, since its values would
// go with it; its open function ignores the path.
struct Backend {
    const char* name;
    bool persists;
    std::function<std::unique_ptr<Prefs>(const fs::path&)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the struct's raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

const Backend kBackends[] = {
    {"Memory", false, [](const fs::path&) -> std::unique_ptr<Prefs> { return std::make_unique<MemoryPrefs>(); }},
    {"Sqlite", true, [](const fs::path& path) -> std::unique_ptr<Prefs> { return SqlitePrefs::open(path); }},
};

// The value holds an int or a std::string, and which of the two it holds decides the setter used
// and the answers expected from the getters.
struct Entry {
    std::string key;
    PrefValue value;
};

// Keys that would break a store that pastes them into SQL, and values at the
// edges of what the store holds.
const std::vector<Entry> kEntries = {
    {"CoinsTotal", 0},
    {"DiamondsTotal", 1},
    {"Negative", -1},
    {"Largest", INT_MAX},
    {"Smallest", INT_MIN},
    {"MusicState", std::string("on")},
    {"WrittenEmpty", std::string()},
    {"Unicode", std::string("Caf\xc3\xa9 \xe2\x9c\x93")},
    {"EmbeddedNul", std::string("a\0b", 3)},
    {"Long", std::string(100000, 'x')},
    {"Shoes_7_buy", 1},
    {"Robert'); DROP TABLE prefs;--", std::string("'; DELETE FROM prefs; --")},
    {"say \"hi\"; 'there'", 42},
    {"semi;colon", std::string("a;b")},
    {"", 7},
    {"with space ", std::string("trailing")},
};

class PrefsStore : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        prefs_ = GetParam().open(file());
        ASSERT_TRUE(prefs_);
        // Drops what opening logged, so that a later check for an empty log speaks only of what
        // the test did.
        log_.take();
    }

    fs::path file() const { return dir_ / "prefs.db"; }

    // Closes and reopens a store that persists; the in-memory store stays as it is.
    Prefs& reopened() {
        // The old store is destroyed before the new one opens, so the values must come from the
        // file and not from a store still alive. References to the previous store are dead after
        // this call.
        if (GetParam().persists) {
            prefs_.reset();
            prefs_ = GetParam().open(file());
        }
        return *prefs_;
    }

    void write(Prefs& prefs, const Entry& entry) {
        if (const int* n = std::get_if<int>(&entry.value)) prefs.setInt(entry.key, *n);
        else prefs.setString(entry.key, std::get<std::string>(entry.value));
    }

    // A getter of the wrong type answers as if the key were absent: "Largest" gives INT_MAX from
    // getInt and "" from getString, "MusicState" gives 0 and "on". Only lookup tells a stored 0 or
    // "" from no value at all.
    void expectHolds(const Prefs& prefs, const Entry& entry) {
        SCOPED_TRACE("key \"" + entry.key + "\"");
        EXPECT_EQ(prefs.lookup(entry.key), entry.value);
        const int* n = std::get_if<int>(&entry.value);
        EXPECT_EQ(prefs.getInt(entry.key), n ? *n : 0);
        EXPECT_EQ(prefs.getString(entry.key), n ? std::string() : std::get<std::string>(entry.value));
    }

    // Members are destroyed in reverse order, so the store closes its file before the directory
    // goes.
    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<Prefs> prefs_;
};

TEST_P(PrefsStore, EveryValueReadsBackAsWrittenAndSurvivesReopening) {
    // Everything is written before anything is read, so a key that overwrites or disturbs another
    // one shows up.
    for (const Entry& entry : kEntries) write(*prefs_, entry);
    for (const Entry& entry : kEntries) expectHolds(*prefs_, entry);
    Prefs& again = reopened();
    for (const Entry& entry : kEntries) expectHolds(again, entry);
    EXPECT_TRUE(log_.take().empty());
}

TEST_P(PrefsStore, NeverWrittenKeysReadAsAbsent) {
    prefs_->setInt("Written", 3);
    // Near misses of "Written": another case, a trailing space and a longer key. A store that
    // folds case, trims or matches by prefix would return 3 for one of them.
    for (const char* key : {"NeverWritten", "written", "Written ", "Written_buy"}) {
        EXPECT_EQ(prefs_->getInt(key), 0) << key;
        EXPECT_EQ(prefs_->getString(key), "") << key;
        EXPECT_EQ(prefs_->lookup(key), PrefValue()) << key;
    }
}

TEST_P(PrefsStore, LatestWriteWinsAndReplacesTheOtherType) {
    const std::vector<Entry> history = {
        {"Key", 1}, {"Key", 2}, {"Key", std::string("two")}, {"Key", std::string("three")}, {"Key", -4},
    };
    for (const Entry& entry : history) {
        write(*prefs_, entry);
        expectHolds(*prefs_, entry);
        // Reopening after each step makes the next write land on a store read back from disk, so
        // replacing a value, or its type, is also checked against a row from an earlier session.
        expectHolds(reopened(), entry);
    }
}

TEST_P(PrefsStore, ManyValuesWrittenTogetherReadBackAndTellTheirWatchersOnceAllAreIn) {
    std::vector<std::string> seen;
    // The token has to be kept: letting go of it ends the watch. The callback reads the store
    // again, so what it records is the state at the moment it is told.
    const auto coins = prefs_->watch("CoinsTotal", [&] {
        seen.push_back("CoinsTotal=" + std::to_string(prefs_->getInt("CoinsTotal")) +
                       " flag=" + std::to_string(prefs_->getInt("Shoes_7_buy")));
    });
    const auto other = prefs_->watch("Unrelated", [&] { seen.push_back("Unrelated"); });
    // Being told between the writes would record "flag=0", and being told per key would add
    // entries. Nothing is written to "Unrelated", so its watcher stays silent.
    prefs_->setMany({{"CoinsTotal", 40}, {"Shoes_7_buy", 1}, {"Note", std::string_view("paid")}});
    EXPECT_EQ(seen, std::vector<std::string>{"CoinsTotal=40 flag=1"}) << "told after the flag was in, not between";

    // For the database this destroys the store while both tokens are still held, so a token must
    // be able to outlive its store.
    Prefs& again = reopened();
    EXPECT_EQ(again.getInt("CoinsTotal"), 40);
    EXPECT_EQ(again.getInt("Shoes_7_buy"), 1);
    EXPECT_EQ(again.getString("Note"), "paid");
}

TEST_P(PrefsStore, AWatchEndsWithItsTokenAndSeesWritesFromAnyone) {
    int calls = 0;
    auto watch = prefs_->watch("MusicState", [&] { ++calls; });
    prefs_->setString("MusicState", "off");
    prefs_->setInt("MusicState", 3);
    // Both writes count, although the second one changes the type from string to int.
    EXPECT_EQ(calls, 2);
    watch.reset();
    prefs_->setString("MusicState", "on");
    EXPECT_EQ(calls, 2);
}

// The backend's name becomes the last part of each test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStore, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

// The odd keys must land in the table as the very bytes given, one row each,
// with the table itself intact.
TEST(SqlitePrefsFile, KeysAreStoredLiterally) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    {
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        for (const Entry& entry : kEntries) {
            if (const int* n = std::get_if<int>(&entry.value)) prefs->setInt(entry.key, *n);
            else prefs->setString(entry.key, std::get<std::string>(entry.value));
        }
    }
    sqlite3* db = nullptr;
    // Read through SQLite itself, so an error the store makes both when writing and when reading a
    // key cannot cancel out. The store is already closed, and read-only access leaves the file as
    // it was.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &rows, nullptr), SQLITE_OK);
    // A multiset keeps duplicates, so a key stored in two rows fails the comparison; a set would
    // hide it.
    std::multiset<std::string> stored;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // Pointer and length together keep any NUL bytes inside a key. SQLite returns a null
        // pointer for a zero-length blob, which is how the empty key arrives.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, 0));
        stored.insert(bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)))
                            : std::string());
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(rows);
    sqlite3_close(db);

    std::multiset<std::string> expected;
    for (const Entry& entry : kEntries) expected.insert(entry.key);
    EXPECT_EQ(stored, expected);
}

}  // namespace
