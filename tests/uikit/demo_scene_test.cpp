// The demonstration scene: it loads with every sprite and sound in place,
// and the headless game plays it through the real input path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_game.h"
#include "support/test_engine.h"
#include "uikit/blink_animation.h"
#include "uikit/bowl_mixing_animation.h"
#include "uikit/canvas_btn_scroll.h"
#include "uikit/drag.h"
#include "uikit/helper.h"

using namespace testing_support;

namespace {

TEST(UiKitDemo, LoadsWithEveryResourceAndWidgetWired) {
    TestEngine t;
    LogCapture log;
    ASSERT_TRUE(t->scenes().loadNow("UiKitDemo"));
    // The streamed text is evaluated only when the check fails, and then the log has at least one
    // line, so front() is valid.
    EXPECT_FALSE(log.contains("resources:")) << log.lines().front();
    // The frame lets start() run, which is where the bowl takes its limit from its frames.
    t.frames(1);
    EXPECT_NE(t->require("ScrollList").component<CanvasBtnScroll>().target.get(), nullptr);
    EXPECT_EQ(t->require("Bowl").component<BowlMixingAnimation>().limit, 6);
    EXPECT_EQ(t->require("Sticker").component<Drag>().ActionMoveEvent.listenerCount(), 1u);
    EXPECT_EQ(Helper::Instance.get(), t->findInstance<Helper>());
    EXPECT_FALSE(t->require("Body").findChild("EyesClose")->component<BlinkAnimation>().animArray.empty());
}

TEST(UiKitDemo, AScriptDragsAndTapsItInTheHeadlessGame) {
    std::ifstream in(std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "tests/uikit/uikit_demo.script");
    // Without this check an unreadable file would pass on as an empty script.
    ASSERT_TRUE(in) << "the demo script is missing";
    std::stringstream script;
    script << in.rdbuf();
    TempDir dir;
    // The preferences go into the temporary directory, so the run leaves none behind for later
    // runs.
    GameRun run = runGameScript(dir.path(), script.str(), dir.path() / "prefs.db");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Exit code 0 alone would not show that the scene came up with its resources, so the output is
    // searched too.
    EXPECT_NE(run.output.find("scene: UiKitDemo"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("resources:"), std::string::npos) << run.output;
}

}  // namespace
