// A contest's submission through the game binary, as a player plays it:
// without a dress the pop-up comes and nothing is drawn; with one, the
// judging runs to the next button and the scores reach the record.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

const std::string kOpening = R"(
set record Theme_Selection = Egypt
set record RandomChar = Opponent_7
set record RandomName = Name4
load scene VS_Scene
until scene DressUpScene within 10
wait 2.5
)";

TEST(ContestScripts, NoDressShowsThePopUpAfterTheOverlayAndOkGoesBackToPreview) {
    testing_support::TempDir dir;
    const auto run = testing_support::runGameScript(dir.path(), kOpening + R"(
tap PreviewBtn
wait 1.5
tap SubmitBtn
wait 5.0
expect inactive LoadingObj
expect inactive DimScreen
wait 1.4
expect active DimScreen
tap OkBtn
wait 0.9
expect inactive DimScreen
expect active SubmitBtn
expect inactive Char2
expect pref RandomSkin == 0
expect pref Selection == 0
expect pref REgyptDress == 0
expect pref DressUp_Score_Char1 == 0
tap SubmitBtn
wait 6.5
expect active DimScreen
expect inactive Char2
)",
                                                    dir.path() / "prefs.db");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ContestScripts, ADressedLookIsJudgedToTheNextButtonAndTheScoresAreRecorded) {
    testing_support::TempDir dir;
    const auto run = testing_support::runGameScript(dir.path(), kOpening + R"(
tap EgyptDress_2
wait 1
tap PreviewBtn
wait 1.5
tap SubmitBtn
wait 17.5
expect active Char2
expect active Char1_ProgressBar
expect record Char1_Score == 0
until active NextBtn within 28
expect record Char1_Score != 0
expect record Char2_Score != 0
expect pref REgyptDress != 0
expect pref Jewellery_Score_Char2 != 0
tap NextBtn
wait 0.2
expect record SceneChange == ScreenShotScene
)",
                                                    dir.path() / "prefs.db");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
