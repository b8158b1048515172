// The skin-tone button and the background chooser.
#include "studio_fixture.h"

#include "dressup/bg_random_script.h"
#include "engine/prefs.h"
#include "engine/widgets.h"
#include "support/lookups.h"
#include "uikit/blink_animation.h"

using namespace engine;
using namespace studio_test;

namespace {

// Both the body and everything that has to match it, such as hand, eyelids and the stored tone,
// are checked after a tap.
struct SkinAndBackground : Studio {};

// The studio opens on tone 0, so the first tap shows tone 1: every tap, in
// dress or makeup mode, changes what the player sees.
TEST_F(SkinAndBackground, FiveTapsApplyTonesOneTwoThreeZeroOneInEitherMode) {
    for (bool makeup : {false, true}) {
        // A new engine and a fresh record for each mode, so that the makeup round also starts on
        // tone 0 instead of where the dress round stopped.
        SetUp();
        openStudio("Wedding");
        if (makeup) {
            tap("MakeUpIcon_Btn");
            t->run(2);
        }
        auto& blink = object("EyesClose").component<BlinkAnimation>();
        for (int expected : {1, 2, 3, 0, 1}) {
            tap("SkinBGBtn");
            // Tones count from 0 but sprite names from 1: the first tap gives tone 1 and Skin_2,
            // the third gives Skin_4, and the fourth wraps to tone 0 and Skin_1.
            const std::string tone = "Skin_" + std::to_string(expected + 1);
            EXPECT_EQ(spriteName("bodyChar1"), tone) << makeup;
            EXPECT_EQ(spriteName("Hand"), tone + "_Hand") << makeup;
            EXPECT_EQ(blink.animArray[0]->name, tone + "_EyeClose") << makeup;
            EXPECT_EQ(record().SkinTone, tone) << "the results screen loads this tone by name";
        }
    }
}

TEST_F(SkinAndBackground, ShutEyesTakeTheNewToneAtOnceOpenEyesAtTheNextBlink) {
    openStudio("Beach");
    SpriteRenderer& lid = renderer("EyesClose");
    // The result is not checked: if the eyes never shut, the comparison after the taps fails
    // instead.
    timeUntil([&] { return lid.sprite && lid.sprite->name == "Skin_1_EyeClose"; });
    // Two taps go from tone 0 to tone 2, hence Skin_3. Each takes two frames, so both fit in while
    // the lids are still shut.
    tap("SkinBGBtn");
    tap("SkinBGBtn");
    EXPECT_EQ(testing_support::spriteName(lid.sprite), "Skin_3_EyeClose") << "still shut: changed at once";

    timeUntil([&] { return testing_support::spriteName(lid.sprite) == "EyeOpen"; });
    // The third tap selects tone 3, but the lid keeps the open sprite until the blink below brings
    // up Skin_4.
    tap("SkinBGBtn");
    EXPECT_EQ(testing_support::spriteName(lid.sprite), "EyeOpen") << "open: only the next blink shows the new lids";
    timeUntil([&] { return testing_support::spriteName(lid.sprite) != "EyeOpen"; });
    EXPECT_EQ(testing_support::spriteName(lid.sprite), "Skin_4_EyeClose");
}

TEST_F(SkinAndBackground, TheBackgroundButtonCyclesOnlyTheThemesBackgrounds) {
    openStudio("Beach");
    auto& chooser = testing_support::instanceOf<BGRandom_Script>(e());
    ASSERT_EQ(object("BGBtn").component<Button>().onClick.listenerCount(), 1u);
    std::vector<std::string> seen;
    // One tap more than the theme has backgrounds, so the last entry seen is the one after the
    // wrap.
    for (size_t i = 0; i < chooser.BeachBG.size() + 1; ++i) {
        tap("BGBtn");
        seen.push_back(spriteName("Bg"));
    }
    EXPECT_EQ(seen.front(), "BGBeach_1") << "the first tap shows the array's first, whatever was drawn";
    EXPECT_EQ(seen[5], "BGBeach_6");
    EXPECT_EQ(seen.back(), "BGBeach_1") << "wraps after the last";
}

TEST_F(SkinAndBackground, TwoContestsOfOneThemeNeverOpenOnTheSameBackgroundAcrossARestart) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    std::string previous;
    for (int contest = 0; contest < 6; ++contest) {
        // Every contest a new process with the same seed: only the stored draw keeps them apart.
        engine::EngineConfig config;
        config.assetsDir = testing_support::sourceAssets();
        config.artDir = testing_support::buildArt();
        config.seed = 3;
        // Resetting first matters because assigning the new engine directly would construct it,
        // and open the same file, while the old one still held it.
        t->engine.reset();  // the last process is gone before the next opens the store
        t->engine = std::make_unique<Engine>(config, openPrefs(file));
        t->engine->scenes().readBuildOrder();
        openThroughIntro("Casual");
        const std::string shown = spriteName("Bg");
        const int stored = e().prefs().getInt("RCasualBG");
        // The stored draw is the number in the sprite's name: a stored 7 must show BGCasual_7.
        // This ties what the player sees to what the next process will read.
        EXPECT_EQ(shown, "BGCasual_" + std::to_string(stored));
        EXPECT_GE(stored, 1);
        EXPECT_LE(stored, 21);
        // Compared only with the contest just before, so a background may come back later in the
        // six rounds.
        EXPECT_NE(shown, previous) << "contest " << contest;
        previous = shown;
    }
}

}  // namespace
