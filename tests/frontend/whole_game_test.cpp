// The game as a player plays it, through the game binary: one whole
// contest by taps from a fresh install, and the front screens' committed
// screenshots taken again.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/screenshot_check.h"
#include "support/temp_dir.h"

using namespace testing_support;

namespace {

// Runs the game with a text script in a temporary directory and judges it from outside, by its
// exit code, printed output and picture files. The contest test walks through the output for scene
// lines and interstitial indices in order, and the screenshot test checks new and committed
// pictures by the same measure.
const std::filesystem::path kHere = std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "tests/frontend";

std::vector<int> interstitialIndices(const std::string& output) {
    static const std::regex line("Showing interstitial ad .* at scene index ([0-9]+)");
    std::vector<int> indices;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        indices.push_back(std::stoi((*it)[1]));
    return indices;
}

// Accepts other indices in between, as long as the wanted ones appear in order. Seen {2, 5, 3, 1}
// matches {2, 3, 1}, but {3, 2, 1} does not: after the 2 it still waits for a 3.
bool inOrder(const std::vector<int>& seen, const std::vector<int>& wanted) {
    size_t next = 0;
    for (int index : seen)
        if (next < wanted.size() && index == wanted[next]) ++next;
    return next == wanted.size();
}

TEST(WholeGame, AFreshInstallPlaysAContestByTapsAndTheHubShowsItsInterstitialsInOrder) {
    TempDir dir;
    const GameRun run = runGameScript(dir.path(), readFile(kHere / "whole_game.txt"), dir / "prefs.db");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* scenes[] = {"Splash",         "SplashLoading",   "MainMenu", "PlayerSelection",
                            "LevelSelection", "Loading",         "VS_Scene", "DressUpScene",
                            "Loading",        "ScreenShotScene", "Loading",  "PlayerSelection"};
    size_t at = 0;
    for (const char* scene : scenes) {
        // The newline in the search text makes the whole name match, so "Splash" is not found in
        // "SplashLoading".
        at = run.output.find(std::string("scene: ") + scene + "\n", at);
        ASSERT_NE(at, std::string::npos) << "no " << scene << " in its place\n" << run.output;
        // Stepping past the match makes a repeated name such as "Loading" need a further line of
        // its own. The assertion before it matters, because adding one to npos would wrap to 0.
        ++at;
    }
    EXPECT_EQ(run.output.find("\nvibrate\n"), std::string::npos) << "vibration was switched off";
    // The hub towards the versus intro, the results, player selection.
    EXPECT_TRUE(inOrder(interstitialIndices(run.output), {2, 3, 1})) << run.output;
}

TEST(FrontScreenshots, TheScriptRetakesEveryPictureAndNoneIsBlank) {
    TempDir dir;
    std::string script = readFile(kHere / "screenshots/frontend-take.txt");
    const std::string from = "tests/frontend/screenshots/";
    // The script's picture paths are redirected into the temporary directory, so the run does not
    // overwrite the committed pictures.
    for (size_t at = script.find(from); at != std::string::npos; at = script.find(from, at))
        script.replace(at, from.size(), (dir.path() / "").string());
    const GameRun run = runGameScript(dir.path(), script, dir / "prefs.db", {"--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* picture : {"menu.png", "settings.png", "player-selection.png", "themes.png", "flash-deal.png"}) {
        SCOPED_TRACE(picture);
        // The committed picture is held to the same standard as the new one; the two are not
        // compared with each other.
        for (const auto& file : {dir / picture, kHere / "screenshots" / picture}) {
            const ScreenshotSummary shot = summarize(file);
            EXPECT_TRUE(looksLikeAScreen(shot))
                << file << ": " << shot.distinctColours << " colours, " << shot.mostCommonShare << " in the commonest";
            EXPECT_EQ(shot.width, 1080);
        }
    }
}

}  // namespace
