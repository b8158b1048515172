// What the game does at start with the preferences path it is given: what is
// not a file is refused and left alone; a store the disk or folder will not
// let it write is read, played on with, and left exactly as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "engine/prefs.h"
#include "prefs_fixtures.h"
#include "support/game_copy.h"
#include "support/run_game.h"

namespace {
using namespace prefs_test;
using engine::SqlitePrefs;

std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

void storeCoins(const fs::path& file, int coins) {
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    prefs->setInt("StartVal", 1);
    prefs->setInt("CoinsTotal", coins);
}

// Where the stored coins are: in the file itself, or committed only to its
// write-ahead log by a run that ended before folding the log back in (and
// whose log index is gone).
struct Stored {
    const char* name;
    void (*store)(const fs::path& file, int coins);
};

void PrintTo(const Stored& stored, std::ostream* out) { *out << stored.name; }

void storeCoinsInTheLog(const fs::path& file, int coins) {
    storeCoins(file, 1);
    const pid_t child = fork();
    if (child == 0) {
        auto prefs = SqlitePrefs::open(file);
        if (!prefs) _exit(2);
        prefs->setInt("CoinsTotal", coins);
        _exit(0);  // as if killed: no checkpoint
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fs::remove(fs::path(file) += "-shm");
    ASSERT_GT(fs::file_size(fs::path(file) += "-wal"), 0u);
}

const Stored kStored[] = {{"InTheFile", storeCoins}, {"InTheWriteAheadLog", storeCoinsInTheLog}};

struct NotAFile {
    const char* name;
    const char* says;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const NotAFile& thing, std::ostream* out) { *out << thing.name; }

const NotAFile kNotFiles[] = {
    {"Folder", "is a folder",
     [](const fs::path& p) {
         fs::create_directory(p);
         writeFile(p / "keep.txt", "not ours");
     }},
    {"NamedPipe", "is a named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    {"LinkToAFolder", "is a folder",
     [](const fs::path& p) {
         fs::create_directory(fs::path(p) += ".target");
         fs::create_directory_symlink(fs::path(p) += ".target", p);
     }},
    {"LinkToNothing", "is a link to nothing", [](const fs::path& p) { fs::create_symlink(fs::path(p) += ".gone", p); }},
};

class NotAPrefsFile : public ::testing::TestWithParam<NotAFile> {};

TEST_P(NotAPrefsFile, IsRefusedWithOneLineAndExitTwoAndLeftAlone) {
    TempDir dir;
    const fs::path prefs = dir / "place" / "prefs.db";
    fs::create_directory(prefs.parent_path());
    GetParam().make(prefs);
    const auto before = listing(prefs.parent_path());

    const auto run = testing_support::runGameScript(dir.path(), "wait 1\n", prefs);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(occurrences(run.output, "\n"), 1u) << run.output;
    EXPECT_NE(run.output.find(prefs.string() + " " + GetParam().says), std::string::npos) << run.output;
    EXPECT_EQ(listing(prefs.parent_path()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAPrefsFile, ::testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

const char* kPlayOn = R"(wait 1
expect pref CoinsTotal == 777
set pref CoinsTotal = 5
expect pref CoinsTotal == 5
)";

constexpr const char* kCannotSave = "can be read but not written";

// Runs kPlayOn as a user the permission bits hold back (nobody, when root),
// from a copy of the game that user can reach wherever the checkout lives.
testing_support::GameRun playOnHeldBack(const fs::path& dir, const fs::path& prefs) {
    const testing_support::GameCopy game;
    return testing_support::runGameScript(dir, kPlayOn, prefs, {}, testing_support::heldBackUserLauncher(), game.exe());
}


// A companion of a sound store that is no plain file: SQLite would block on
// a pipe it may only read (as a player, not root) or delete it on close.
const NotAFile kOddCompanions[] = {
    {"LogIsAReadOnlyPipe", "-wal is a named pipe",
     [](const fs::path& p) { ASSERT_EQ(mkfifo((p.string() + "-wal").c_str(), 0444), 0); }},
    {"IndexIsAFolder", "-shm is a folder", [](const fs::path& p) { fs::create_directory(p.string() + "-shm"); }},
    {"LogIsALinkToAnotherFile", "-wal is a symbolic link",
     [](const fs::path& p) {
         writeFile(p.parent_path().parent_path() / "other.txt", "someone else's");
         fs::create_symlink(p.parent_path().parent_path() / "other.txt", p.string() + "-wal");
     }},
};

class OddCompanion : public ::testing::TestWithParam<NotAFile> {};

// Permission bits do not hold back root, so as root the game runs as nobody.
TEST_P(OddCompanion, LeavesTheStoreAndItUntouchedAndTheRunPlaysOnWithTheStoredValues) {
    TempDir dir;
    const fs::path folder = dir / "place";
    fs::create_directory(folder);
    storeCoins(folder / "prefs.db", 777);
    GetParam().make(folder / "prefs.db");
    const auto before = listing(folder);
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "prefs.db", fs::perms::all);
    if (const std::string why = testing_support::whyOthersCannotEnter(dir.path()); geteuid() == 0 && !why.empty()) {
        GTEST_SKIP() << why;
    }

    const auto run = playOnHeldBack(dir.path(), folder / "prefs.db");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(
        occurrences(run.output, kCannotSave + std::string(" (") + (folder / "prefs.db").string() + GetParam().says), 1u)
        << run.output;
    EXPECT_EQ(listing(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddCompanion, ::testing::ValuesIn(kOddCompanions),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefsThatCannotBeWritten : public ::testing::TestWithParam<Stored> {};

TEST_P(PrefsThatCannotBeWritten, OnAFullDiskAreReadAndPlayedOnWhileTheFilesStayAsTheyWere) {
    TempDir dir;
    const fs::path folder = dir / "full";
    fs::create_directory(folder);
    GetParam().store(folder / "prefs.db", 777);
    const auto before = listing(folder);

    testing_support::GameRun run;
    {
        // Room for the game's output, not for the index a reader puts beside the store.
        FileSizeLimit full(16 * 1024);
        run = testing_support::runGameScript(dir.path(), kPlayOn, folder / "prefs.db");
    }
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, kCannotSave), 1u) << run.output;
    EXPECT_EQ(run.output.find(".corrupt-"), std::string::npos) << run.output;
    expectLeftAsItWas(before, listing(folder), "prefs.db");
}

// Permission bits do not hold back root, so as root the game runs as nobody.
TEST_P(PrefsThatCannotBeWritten, InAReadOnlyFolderAreReadAndPlayedOnWhileTheFolderStaysAsItWas) {
    TempDir dir;
    const fs::path folder = dir / "readonly";
    fs::create_directory(folder);
    GetParam().store(folder / "prefs.db", 777);
    const auto before = listing(folder);
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (const std::string why = testing_support::whyOthersCannotEnter(dir.path()); geteuid() == 0 && !why.empty()) {
        GTEST_SKIP() << why;
    }

    const auto run = playOnHeldBack(dir.path(), folder / "prefs.db");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, kCannotSave), 1u) << run.output;
    EXPECT_EQ(listing(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Where, PrefsThatCannotBeWritten, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
