// The settings' Back up and Restore on the main menu: a backup is a new
// dated file in the documents folder, Restore shows what would change and
// only its confirmation replaces the save; a refused file changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/graphics.h"
#include "engine/prefs.h"
#include "frontend_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace frontend_testing;
namespace fs = std::filesystem;

namespace {

// The user's folders of this test lie in its own temp folder.
class HomeIn {
public:
    // The environment belongs to the whole process, so the old values are saved before either is
    // overwritten. A variable that was not set is kept as nullopt, distinct from one set to an
    // empty string.
    explicit HomeIn(const fs::path& home) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* was = std::getenv(name)) saved_.emplace_back(name, was);
            else saved_.emplace_back(name, std::nullopt);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    }
    // Removes a variable that did not exist before instead of leaving it empty, so later tests in
    // the process see what they would have seen.
    ~HomeIn() {
        for (const auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The order of the members matters: the home path is built from the test's folder first, then
// homeIn points the environment at it, all before the test body runs.
struct BackupPanelTest : FrontendFixture, ::testing::Test {
    fs::path home = dir / "home";
    HomeIn homeIn{home};
    fs::path documents = home / "Documents";

    // Tests write the prefs they want backed up before calling this. It returns with the settings
    // open and 1.5 s of game time passed.
    void openSettings() {
        e().prefs().setInt("accept", 1);
        open("MainMenu", 3);
        tap("SettingBtn");
        run(1.5);
    }
    std::string text(const std::string& name) { return require(name).component<Text>().text; }
    bool confirmShown() { return e().find("BackupConfirm") != nullptr; }
    // The error code makes a missing folder read as no backups instead of throwing. Names are
    // sorted because directory order is unspecified.
    std::vector<fs::path> backups() {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(documents, ec)) files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(BackupPanelTest, RestoreShowsWhatChangesAndOnlyItsConfirmationBringsTheBackupBack) {
    // The largest 32-bit int, so the trip through the file and the confirmation's text is tried at
    // the limit.
    e().prefs().setInt("CoinsTotal", 2147483647);
    e().prefs().setInt("DiamondsTotal", 40);
    openSettings();
    tap("BackupBtn");
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_NE(text("ScreenNoticeText").find("Backup saved in Documents:\n" + backups()[0].string()), std::string::npos)
        << text("ScreenNoticeText");

    // Changed after the backup, so the "now" and "after" figures differ and a mix-up between them
    // would show.
    e().prefs().setInt("CoinsTotal", 12);
    e().prefs().setInt("DiamondsTotal", 3);
    tap("RestoreBtn");
    ASSERT_TRUE(confirmShown());
    EXPECT_FALSE(e().find("ScreenNotice")) << "the backup's notice is left over the confirmation's numbers";
    EXPECT_EQ(text("BackupConfirm_From"), "From " + backups()[0].string());
    EXPECT_EQ(text("BackupConfirm_CoinsNow"), "12");
    EXPECT_EQ(text("BackupConfirm_CoinsAfter"), "2147483647");
    EXPECT_EQ(text("BackupConfirm_DiamondsNow"), "3");
    EXPECT_EQ(text("BackupConfirm_DiamondsAfter"), "40");
    tap("BackupConfirm_Cancel");
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 12) << "Cancel changes nothing";

    // The same backup is offered again after Cancel, and this time confirmed.
    tap("RestoreBtn");
    tap("BackupConfirm_Restore");
    run(1);
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 2147483647);
    EXPECT_EQ(e().prefs().getInt("DiamondsTotal"), 40);
    // Looks only directly in the test's folder, not in Documents below it, so a backup file cannot
    // be mistaken for the replaced save. Only the ending of the name is fixed here.
    bool keptBeside = false;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        keptBeside |= entry.path().filename().string().ends_with("-replaced.json");
    EXPECT_TRUE(keptBeside) << "the replaced save is kept beside the store";
}

TEST_F(BackupPanelTest, ASecondBackupOfTheDayGetsANewNameAndRestoreTakesTheNewest) {
    e().prefs().setInt("CoinsTotal", 100);
    openSettings();
    tap("BackupBtn");
    e().prefs().setInt("CoinsTotal", 200);
    tap("BackupBtn");
    const std::vector<fs::path> files = backups();
    ASSERT_EQ(files.size(), 2u);
    // The second backup sorts first, because '-' comes before '.' in the names: "...-2.json"
    // precedes "....json". Picking the last name in order would therefore restore the older file.
    EXPECT_TRUE(files[0].string().ends_with("-2.json")) << files[0];
    e().prefs().setInt("CoinsTotal", 300);
    tap("RestoreBtn");
    // 200 is the second backup; 100 would be the first one and 300 the current save.
    EXPECT_EQ(text("BackupConfirm_CoinsAfter"), "200");
}

TEST_F(BackupPanelTest, ARefusedOrMissingBackupSaysSoInOneLineAndChangesNothing) {
    e().prefs().setInt("CoinsTotal", 77);
    openSettings();
    testing_support::LogCapture log;
    // The documents folder does not exist yet, and that gives the same notice as having no backup.
    tap("RestoreBtn");
    EXPECT_EQ(text("ScreenNoticeText"), "No backup found in Documents");

    fs::create_directories(documents);
    // Complete JSON with a coin total of its own, so the refusal comes from the checksum and not
    // from a parse error. If any of it were applied, the total would become 5.
    testing_support::writeFile(documents / "styleduel-backup-2027-01-02.json",
                               R"({"format": "styleduel-save", "version": 1, "save": {"values": {"CoinsTotal": 5},)"
                               R"( "lookbook": []}, "checksum": "0000000000000000"})");
    tap("RestoreBtn");
    EXPECT_FALSE(confirmShown());
    const std::string shown = text("ScreenNoticeText");
    EXPECT_NE(shown.find("not a backup that can be restored: the checksum does not match"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
    // The log carries the very text the player sees, behind a prefix.
    EXPECT_TRUE(log.has("backup: " + shown));
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 77);
}

}  // namespace
