// --backup and --restore through the game binary: a played save carried to a
// fresh install arrives key by key; a refused file changes nothing.
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGameScript;
using testing_support::TempDir;

// Runs the game binary to play, back up and restore, then opens the stores directly and compares
// them, so the result does not rest on the game's own report alone. The steps build on each other:
// autoplay fills the first store, the backup turns it into a file, and the restore reads that file
// into a store that did not exist before. The second test starts from a store with one known value
// and shows that a refused file leaves it alone.
TEST(BackupCommand, ASaveAfterTwentyContestsRestoresOntoAFreshInstallKeyByKey) {
    TempDir dir;
    const auto played = dir / "played.db", fresh = dir / "fresh.db", file = dir / "save.json";
    const GameRun autoplay = runGameScript(dir.path(), "", played, {"--seed", "7", "--autoplay", "20"});
    ASSERT_EQ(autoplay.exitCode, 0) << autoplay.output;
    const GameRun backup = runGameScript(dir.path(), "", played, {"--backup", file.string()});
    ASSERT_EQ(backup.exitCode, 0) << backup.output;
    EXPECT_EQ(backup.output.find("the game does not keep"), std::string::npos)
        << "every key twenty contests stored is known to the check at start:\n"
        << backup.output;
    const GameRun again = runGameScript(dir.path(), "", played, {"--backup", file.string()});
    EXPECT_EQ(again.exitCode, 1) << "a backup never writes over a file";
    const GameRun restore = runGameScript(dir.path(), "", fresh, {"--restore", file.string()});
    ASSERT_EQ(restore.exitCode, 0) << restore.output;

    auto a = engine::SqlitePrefs::open(played), b = engine::SqlitePrefs::open(fresh);
    ASSERT_TRUE(a && b);
    EXPECT_GE(a->getInt("ContestsFinished"), 20);
    EXPECT_FALSE(a->keysStartingWith("ResultPaid_").empty());
    // Comparing the full key lists first catches a key that only the restored store has; the loop
    // below walks only the keys of the played one.
    EXPECT_EQ(b->keysStartingWith({}), a->keysStartingWith({}));
    for (const std::string& key : a->keysStartingWith({})) EXPECT_EQ(b->lookup(key), a->lookup(key)) << key;
    EXPECT_EQ(b->list("lookbook"), a->list("lookbook"));
    EXPECT_EQ(b->list("lookbook").size(), 20u);
    EXPECT_NE(restore.output.find("coins 0 -> " + std::to_string(a->getInt("CoinsTotal"))), std::string::npos)
        << restore.output;
}

TEST(BackupCommand, ARefusedFileSaysWhyInOneLineAndLeavesTheSave) {
    TempDir dir;
    const auto store = dir / "prefs.db", file = dir / "save.json";
    {
        // The inner block closes the store before the game opens the same file.
        auto prefs = engine::SqlitePrefs::open(store);
        ASSERT_TRUE(prefs);
        prefs->setInt("CoinsTotal", 500);
    }
    // The format name is right and only the version is too high, so the refusal must be about the
    // version.
    testing_support::writeFile(file, R"({"format": "styleduel-save", "version": 9, "save": {}, "checksum": ""})");
    const GameRun restore = runGameScript(dir.path(), "", store, {"--restore", file.string()});
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_NE(restore.output.find("not a backup that can be restored: made by a later version of the game"),
              std::string::npos)
        << restore.output;
    auto prefs = engine::SqlitePrefs::open(store);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), 500);
}

}  // namespace
