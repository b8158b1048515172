// The judging as a player sees it, compared with committed pictures: the
// cards and the stars after each stage, and the verdict. The game binary
// plays the take script beside the references; each screenshot is shrunk
// as the references were and may differ from its reference in only a few
// pixels, so a wrong number on a card or a star in the wrong slot fails.
//
// After a deliberate change to the judging's look, write new references with
//   STYLEDUEL_WRITE_REFERENCES=1 build/tests/test_contest --gtest_filter='JudgingReferences.*'
// look at every picture in tests/contest/references/ and commit them. A
// failing run leaves its own shrunk pictures in build/judging-references/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/reference_picture.h"
#include "support/run_game.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

const char* const kReferenceShots[] = {"after-dress-stage", "after-makeup-stage", "after-jewellery-stage", "verdict"};
constexpr std::string_view kOutputMark = "OUT/";
constexpr int kShrink = 6;  // 1080 x 1920 becomes 180 x 320
// A wrong digit on a card or a star in another slot changes about 200 of
// the 57,600 pixels; a run is deterministic, so the margin only absorbs
// rounding between machines.
constexpr int kChannelThreshold = 40;
constexpr long kMostDifferingPixels = 40;

std::filesystem::path referenceFolder() {
    return std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "tests/contest/references";
}

TEST(JudgingReferences, EachStagesCardsAndStarsAndTheVerdictLookAsCommitted) {
    testing_support::TempDir dir;
    std::string script = testing_support::readFile(referenceFolder() / "take.txt");
    ASSERT_FALSE(script.empty());
    for (size_t at = script.find(kOutputMark); at != std::string::npos; at = script.find(kOutputMark))
        script.replace(at, kOutputMark.size(), dir.path().string() + "/");
    const auto run = testing_support::runGameScript(dir.path(), script, dir.path() / "prefs.db", {"--seed", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const bool writing = std::getenv("STYLEDUEL_WRITE_REFERENCES") != nullptr;
    const auto failures = std::filesystem::path(STYLEDUEL_DATA_DIR) / "judging-references";
    for (const char* shot : kReferenceShots) {
        SCOPED_TRACE(shot);
        const std::string file = std::string(shot) + ".png";
        const auto taken = testing_support::shrinkScreenshot(dir.path() / file, kShrink);
        ASSERT_TRUE(taken);
        if (writing) {
            EXPECT_TRUE(testing_support::writePicture(*taken, referenceFolder() / file));
            continue;
        }
        const auto reference = testing_support::readPicture(referenceFolder() / file);
        ASSERT_TRUE(reference) << "no reference " << file;
        const long differing = testing_support::differingPixels(*taken, *reference, kChannelThreshold);
        if (differing > kMostDifferingPixels) {
            std::filesystem::create_directories(failures);
            testing_support::writePicture(*taken, failures / file);
        }
        EXPECT_LE(differing, kMostDifferingPixels)
            << differing << " pixels differ; this run's picture is " << (failures / file).string();
    }
}

}  // namespace
