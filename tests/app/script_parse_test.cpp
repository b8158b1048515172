/*
 * Calls the script parser and the command line parser directly, without starting the game. Both
 * return a result with an error text that is empty when the input was accepted. Good input is then
 * compared field by field, while bad input must leave an error, which for scripts begins with the
 * number of the line.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/script.h"

using K = ScriptCommand::Kind;

TEST(ScriptParse, EveryCommandOfTheLanguage) {
    // Fields a command does not use must keep their defaults: empty text, false or 0. An until
    // with no within gets 60 seconds, != sets negate, and quotes are stripped, which lets a value
    // hold spaces or be empty.
    const struct {
        const char* line;
        K kind;
        const char* target;
        const char* value;
        bool negate;
        double seconds;
    } rows[] = {
        {"wait 2.5", K::Wait, "", "", false, 2.5},
        {"tap Accept", K::Tap, "Accept", "", false, 0},
        {"until scene MainMenu within 30", K::UntilScene, "MainMenu", "", false, 30},
        {"until active SubmitBtn", K::UntilActive, "SubmitBtn", "", false, 60},
        {"expect scene MainMenu", K::ExpectScene, "MainMenu", "", false, 0},
        {"expect scene != Splash", K::ExpectScene, "Splash", "", true, 0},
        {"expect active PolicyPanel", K::ExpectActive, "PolicyPanel", "", false, 0},
        {"expect inactive Canvas/PolicyPanel", K::ExpectInactive, "Canvas/PolicyPanel", "", false, 0},
        {"expect pref MusicState == on", K::ExpectPref, "MusicState", "on", false, 0},
        {"expect pref CoinsTotal != 0", K::ExpectPref, "CoinsTotal", "0", true, 0},
        {"expect record Dress_Save == unset", K::ExpectRecord, "Dress_Save", "unset", false, 0},
        {"expect sprite Body == Skin_2", K::ExpectSprite, "Body", "Skin_2", false, 0},
        {"expect text Label == \"1 200 coins\"", K::ExpectText, "Label", "1 200 coins", false, 0},
        {"expect text Label == \"\"", K::ExpectText, "Label", "", false, 0},
        {"set pref CoinsTotal = 500", K::SetPref, "CoinsTotal", "500", false, 0},
        {"set record Theme_Selection = Prom", K::SetRecord, "Theme_Selection", "Prom", false, 0},
        {"load scene VS_Scene", K::LoadScene, "VS_Scene", "", false, 0},
        {"screenshot out/menu.png", K::Screenshot, "out/menu.png", "", false, 0},
    };
    for (auto& r : rows) {
        ParsedScript s = parseScript(std::string("# header\n\n") + r.line + "\n");
        ASSERT_TRUE(s.error.empty()) << r.line << ": " << s.error;
        // Checked with ASSERT because the next line reads the first element, which an empty list
        // does not have.
        ASSERT_EQ(s.commands.size(), 1u) << r.line;
        const ScriptCommand& c = s.commands[0];
        EXPECT_EQ(c.kind, r.kind) << r.line;
        EXPECT_EQ(c.line, 3) << r.line;
        EXPECT_EQ(c.target, r.target) << r.line;
        EXPECT_EQ(c.value, r.value) << r.line;
        EXPECT_EQ(c.negate, r.negate) << r.line;
        EXPECT_DOUBLE_EQ(c.seconds, r.seconds) << r.line;
    }
    // Drag stands apart because its result is in dx and dy, for which the table has no columns.
    ParsedScript drag = parseScript("drag bg by -120 40.5\n");
    ASSERT_TRUE(drag.error.empty());
    EXPECT_FLOAT_EQ(drag.commands[0].dx, -120);
    EXPECT_FLOAT_EQ(drag.commands[0].dy, 40.5f);
}

TEST(ScriptParse, MistakesNameTheLine) {
    const char* bad[] = {"wait", "wait soon", "tap", "drag X by 1", "until scene", "until scene X within later",
                         "expect pref Key", "expect colour X", "set pref Key 5", "jump 3", "load MainMenu",
                         // more frames than the runner can count
                         "wait 40000000", "wait 1e300", "until scene X within 1e12"};
    for (auto* line : bad) {
        ParsedScript s = parseScript(std::string("wait 1\n") + line + "\n");
        EXPECT_EQ(s.error.rfind("2: ", 0), 0u) << line << " -> " << s.error;
    }
}

TEST(CommandLine, OptionsAndMistakes) {
    auto ok = parseCommandLine({"--headless", "--seed", "42", "--prefs", "p.db", "--quit-after", "12.5", "--script",
                                "s.txt", "--screenshot", "a.png", "--ad-server", "http://127.0.0.1:8080/"});
    // Stops the test on an error, since the lines below dereference options that might then hold
    // no value.
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.seed, 42u);
    EXPECT_DOUBLE_EQ(*ok.options.quitAfter, 12.5);
    EXPECT_EQ(ok.options.adServer, "http://127.0.0.1:8080/");
    // In turn: a missing value, a value that is not a number, a negative time and an unknown
    // option.
    for (auto args :
         std::vector<std::vector<std::string>>{{"--seed"}, {"--seed", "x"}, {"--quit-after", "-1"}, {"--fly"}})
        EXPECT_FALSE(parseCommandLine(args).error.empty()) << args[0];
    // Presenting one frame and leaving is for a plain run in the window.
    EXPECT_TRUE(parseCommandLine({"--exit-after-first-frame"}).options.exitAfterFirstFrame);
    for (auto with :
         std::vector<std::vector<std::string>>{{"--headless"}, {"--script", "s.txt"}, {"--autoplay", "1"}}) {
        // The loop variable is a copy, so the flag can be appended to it. The first two rows use
        // options accepted earlier without this flag, so their refusal comes from the combination.
        with.push_back("--exit-after-first-frame");
        EXPECT_FALSE(parseCommandLine(with).error.empty()) << with[0];
    }
}
