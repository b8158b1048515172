// Whole runs of the game binary through the splash screens.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_game.h"
#include "support/test_engine.h"

using namespace testing_support;

namespace {

// Starts the game as a separate run for each script and judges it by its exit code and its output.
// Each test works in its own temporary folder, so saved preferences pass between runs only where a
// test hands the same file to both. The last test also breaks a private copy of the assets, one
// fault at a time.
const char* kFirstRun = R"(# a fresh install: the policy panel waits for the player
wait 10
expect scene Splash
expect active PolicyPanel
tap Accept
until scene MainMenu within 30
expect pref StartVal == 1
expect pref MusicState == on
expect pref SoundState == on
expect pref VibrationState == on
expect pref Music == 1
expect pref Sound == 1
expect pref Vibartion == 1
expect pref accept == 1
expect pref CoinsTotal == 0
expect pref DiamondsTotal == 0
expect active PlayBtn
expect active ObjBg
)";

TEST(FirstRun, PolicyFirstThenDefaultsThenTheMenuAndNoTapTheSecondTime) {
    TempDir dir;
    // Both runs get this file, so the acceptance saved by the first is there when the second
    // starts.
    auto prefs = dir.path() / "prefs.db";
    GameRun first = runGameScript(dir.path(), kFirstRun, prefs);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The script never waits for this scene, so the output is the only proof that the run passed
    // through it.
    EXPECT_NE(first.output.find("scene: SplashLoading"), std::string::npos);

    // Line 1 runs after the first frame, in which the panel hides itself.
    GameRun second = runGameScript(dir.path(), "expect inactive PolicyPanel\nuntil scene MainMenu within 30\n", prefs);
    // The second script has no tap, so it can reach the menu only if the saved acceptance was read
    // back.
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

TEST(FirstRun, AFailingLineIsReportedWithItsFileAndLine) {
    TempDir dir;
    GameRun run = runGameScript(dir.path(), "wait 1\n\n# comment\nexpect scene MainMenu\n", dir.path() / "p.db");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(".txt:4: the scene is 'Splash', expected 'MainMenu'"), std::string::npos) << run.output;
}

TEST(FirstRun, ACoveredButtonCannotBeTapped) {
    TempDir dir;
    // The policy panel covers the whole screen; the bar below it is not a button.
    GameRun run = runGameScript(dir.path(), "tap LoadingFill\n", dir.path() / "p.db");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("lands on 'Canvas/PolicyPanel'"), std::string::npos) << run.output;
}

// A misspelt key, a reference to a missing object and an unknown handler in
// the menu's scene file: each ends the run with one error line, no crash.
TEST(FirstRun, ABrokenSceneFileEndsTheRunWithOneErrorLineAndNoCrash) {
    // Each row holds the text to find, what replaces it, and the part of the error that must name
    // the fault.
    const struct {
        std::string from, to, place;
    } faults[] = {
        {"\"raycastTarget\": false", "\"raycastTarjet\": false", "unknown key 'raycastTarjet'"},
        {"\"onClick\": \"MainMenu_Script.Play_Btn\"", "\"onClick\": \"SoundsOnOff_Script.Play_Btn\"",
         "unknown handler 'Play_Btn'"},
        {"\"type\": \"MainMenu_Script\"", "\"type\": \"MainMenu_Script\", \"FlashDealPanel\": \"Canvas/Nowhere\"",
         "no object 'Canvas/Nowhere'"},
    };
    for (auto& f : faults) {
        TempDir dir;
        std::filesystem::copy(sourceAssets(), dir.path() / "assets", std::filesystem::copy_options::recursive);
        auto scene = dir.path() / "assets" / "scenes" / "MainMenu.json";
        std::ifstream in(scene);
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        auto at = json.find(f.from);
        // If the scene file no longer holds the text, the run would test an unbroken file, so the
        // test stops here.
        ASSERT_NE(at, std::string::npos) << f.from;
        json.replace(at, f.from.size(), f.to);
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before the game starts.
        std::ofstream(scene) << json;
        GameRun run = runGameScript(dir.path(), "tap Accept\nuntil scene MainMenu within 30\n", dir.path() / "p.db",
                                    {"--assets", (dir.path() / "assets").string()});
        EXPECT_NE(run.exitCode, 0) << f.place;
        // Codes from 128 up are taken as death by a signal, as in 128 + 11 = 139 for a
        // segmentation fault.
        EXPECT_LT(run.exitCode, 128) << "crashed: " << f.place;
        size_t first = run.output.find("scene load failed: ");
        ASSERT_NE(first, std::string::npos) << run.output;
        // The search resumes one character past the first report, so finding nothing proves there
        // was exactly one.
        EXPECT_EQ(run.output.find("scene load failed: ", first + 1), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("MainMenu.json: objects["), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(f.place), std::string::npos) << run.output;
    }
}

}  // namespace
