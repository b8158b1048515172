// The results screen's committed screenshots, taken again through the game
// binary from their script: the run holds and every picture shows a screen.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"
#include "support/screenshot_check.h"
#include "support/temp_dir.h"

using namespace testing_support;

namespace {

// Points the committed script at a temporary folder, plays it through the game binary, and then
// measures every listed picture in both places, the fresh copy and the committed one. The run has
// to end with exit code 0 before any picture is looked at, since a failed run may have left some
// of them untaken.
const std::filesystem::path kResultsShotFolder =
    std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "tests/contest/screenshots";
const char* const kPictures[] = {"results-coins-flying.png", "results-win.png", "results-store.png",
                                 "results-loss.png"};

TEST(ResultsScreenshots, TheScriptRetakesEveryPictureAndNoneIsBlank) {
    TempDir dir;
    std::string script = readFile(kResultsShotFolder / "results-take.txt");
    const std::string from = "tests/contest/screenshots/";
    // Joining an empty name gives the temporary path a closing separator, so each file name still
    // follows a slash after the swap.
    for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at))
        script.replace(at, from.size(), (dir.path() / "").string());
    const GameRun run = runGameScript(dir.path(), script, dir / "prefs.db");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* picture : kPictures) {
        SCOPED_TRACE(picture);
        for (const auto& file : {dir / picture, kResultsShotFolder / picture}) {
            const ScreenshotSummary shot = summarize(file);
            EXPECT_TRUE(looksLikeAScreen(shot))
                << file << ": " << shot.distinctColours << " colours, " << shot.mostCommonShare << " in the commonest";
            EXPECT_EQ(shot.width, 1080);
            EXPECT_EQ(shot.height, 1920);
        }
    }
}

}  // namespace
