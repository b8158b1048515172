// The settings' text size and reduced motion rows: what a tap stores, what
// the rows show, and that every screen opens with the stored choice, after
// a restart too; a stored value the game never writes reads as today's look.
#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "frontend_fixture.h"
#include "scenes/settings_panel.h"
#include "state/stored_keys.h"

using namespace engine;
using namespace frontend_testing;

namespace {

// Drives the text size and reduced motion rows of the settings panel by taps and compares three
// things: what the row shows, the number in the store, and the value the running engine uses. Each
// test opens a scene through openSettings, which needs that scene's own settings button, taps a
// row, then restarts and opens other scenes to see that they start from the stored choice. Later
// steps build on the store that earlier ones left, so the order of taps and restarts matters.
struct PresentationRows : FrontendFixture, ::testing::Test {
    void openSettings(const std::string& scene, const char* button) {
        open(scene, scene == "DressUpScene" ? 5 : 3);
        tap(button);
        run(1);
    }
    std::string shownStep() { return require("TextSizeRow_Value").component<Text>().text; }
};

TEST_F(PresentationRows, TextSizeGoesNormalLargeLargestAndRoundAndEveryScreenOpensWithIt) {
    openSettings("MainMenu", "SettingBtn");
    EXPECT_EQ(shownStep(), "Normal");
    EXPECT_EQ(e().presentation().textScale(), 1.0f);
    const struct {
        const char* word;
        int stored;
        float scale;
    } steps[] = {{"Large", 1, 1.25f}, {"Largest", 2, 1.5f}, {"Normal", 0, 1.0f}, {"Large", 1, 1.25f}};
    // A tap moves one step on and wraps after Largest, so the stored step runs 0, 1, 2, 0, 1. The
    // fourth tap makes the loop end on Large: a default choice could not show that the restart
    // below kept anything.
    for (const auto& step : steps) {
        tap("TextSizeRow");
        EXPECT_EQ(shownStep(), step.word);
        EXPECT_EQ(e().prefs().getInt(StoredKeys::TextSize), step.stored);
        EXPECT_EQ(e().presentation().textScale(), step.scale) << "applied at once";
    }
    restart();
    for (const char* scene : {"PlayerSelection", "VS_Scene", "ScreenShotScene"}) {
        open(scene, 0.1);
        EXPECT_EQ(e().presentation().textScale(), 1.25f) << scene;
        // Puts the live step back to 0, so the next scene shows 1.25 only if it reads the stored 1
        // again as it opens. Without this, the step left by the previous scene would satisfy the
        // check.
        e().presentation().textStep = 0;
    }
    openSettings("DressUpScene", "SettingMov");
    EXPECT_EQ(shownStep(), "Large");

    for (int damaged : {3, -1, 99}) {
        // The steps are 0 to 2, so 3 and -1 lie just outside either end and 99 far out.
        e().prefs().setInt(StoredKeys::TextSize, damaged);
        openSettings("LevelSelection", "SettingBtn");
        EXPECT_EQ(shownStep(), "Normal") << damaged;
        EXPECT_EQ(e().presentation().textScale(), 1.0f) << damaged;
        tap("TextSizeRow");
        EXPECT_EQ(e().prefs().getInt(StoredKeys::TextSize), 1) << "a damaged step goes on from normal";
    }
}

TEST_F(PresentationRows, ReducedMotionTurnsOnAndOffWithItsKnobAndIsKeptAcrossARestart) {
    openSettings("MainMenu", "SettingBtn");
    EXPECT_FALSE(e().presentation().reducedMotion);
    EXPECT_EQ(require("MotionRow_Knob").localPosition().x, kKnobOffX);
    tap("MotionRow");
    run(1);
    EXPECT_EQ(e().prefs().getInt(StoredKeys::ReducedMotion), 1);
    EXPECT_TRUE(e().presentation().reducedMotion);
    EXPECT_EQ(require("MotionRow_Knob").localPosition().x, kKnobOnX);
    EXPECT_TRUE(require("MotionRow_On").component<Image>().enabled());
    EXPECT_FALSE(require("MotionRow_Off").component<Image>().enabled());
    EXPECT_TRUE(require("MotionRow_On").component<Text>().enabled());
    EXPECT_FALSE(require("MotionRow_Off").component<Text>().enabled());

    restart();
    openSettings("DressUpScene", "SettingMov");
    EXPECT_TRUE(e().presentation().reducedMotion);
    EXPECT_EQ(require("MotionRow_Knob").localPosition().x, kKnobOnX);
    tap("MotionRow");
    run(1);
    EXPECT_EQ(e().prefs().getInt(StoredKeys::ReducedMotion), 0);
    EXPECT_FALSE(e().presentation().reducedMotion);
    EXPECT_EQ(require("MotionRow_Knob").localPosition().x, kKnobOffX);
}

}  // namespace
