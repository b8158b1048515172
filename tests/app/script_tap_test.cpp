// A scripted tap is a player's tap: it fails, naming the reason, on
// anything that covers no pixel on the screen.
#include <gtest/gtest.h>

#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace testing_support;

namespace {

const char* kStudioAtRest = R"(set record Theme_Selection = Office
set record RandomChar = Opponent_5
set record RandomName = Name2
load scene VS_Scene
until scene DressUpScene within 10
wait 2.5
)";

TEST(ScriptTap, WhatCoversNoPixelCannotBeTapped) {
    const struct {
        const char* name;
        std::string script;
        const char* reason;
    } cases[] = {
        // The not-dressed pop-up rests at scale 0 until it is needed.
        {"a button of a pop-up at rest", std::string(kStudioAtRest) + "tap OkBtn\n",
         ":7: 'OkBtn' covers no pixel on screen (its size after scale is zero)"},
        // In preview the studio's controls slide off the screen.
        {"a control slid off the screen",
         std::string(kStudioAtRest) + "tap PreviewBtn\nwait 1.5\ntap DressUpIcon_Btn\n",
         ":9: 'DressUpIcon_Btn' covers no pixel on screen (it lies outside the screen)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const GameRun run = runGameScript(dir.path(), c.script, dir.path() / "prefs.db");
        EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.name << "\n" << run.output;
    }
}

}  // namespace
