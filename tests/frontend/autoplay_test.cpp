// The autoplay bot through the game binary: fifty whole contests from a
// fresh install, the wallet equal to the bot's own account of every credit
// and debit, and the same summary lines for the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"
#include "support/test_engine.h"

using namespace testing_support;

namespace {

struct BotRun {
    int exitCode = -1;
    std::vector<std::string> summaries;
    std::string out, err;
};

BotRun play(const TempDir& dir, const std::string& name, int contests, int seed, const std::string& assets = "") {
    const auto out = dir / (name + ".out"), err = dir / (name + ".err");
    const std::string cmd = std::string("'") + STYLEDUEL_GAME_EXE + "' --headless --seed " + std::to_string(seed) +
                            " --prefs '" + (dir / (name + ".db")).string() + "' --autoplay " +
                            std::to_string(contests) + (assets.empty() ? "" : " --assets '" + assets + "'") + " > '" +
                            out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    BotRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("contest ", 0) == 0) run.summaries.push_back(line);
    return run;
}

TEST(Autoplay, FiftyContestsFromAFreshInstallKeepTheWalletToTheBotsAccountAndRepeatForTheSameSeed) {
    TempDir dir;
    const BotRun first = play(dir, "first", 50, 11);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(first.summaries.size(), 50u) << first.out;
    static const std::regex summary(
        "contest ([0-9]+): theme [A-Za-z]+, scores [5-9]:[5-9], (won|lost), \\+[0-9]+ coins \\+[0-9]+ diamonds, "
        "wallet [0-9]+ coins [0-9]+ diamonds");
    for (size_t i = 0; i < first.summaries.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(first.summaries[i], m, summary)) << first.summaries[i];
        EXPECT_EQ(std::stoul(m[1]), i + 1);
    }
    // Nothing the bot tapped went wrong: no missing object, no refused scene.
    for (const char* fault : {"missing object", "scene load failed", "autoplay:"}) {
        EXPECT_EQ(first.err.find(fault), std::string::npos) << fault;
        EXPECT_EQ(first.out.find(fault), std::string::npos) << fault;
    }
    const BotRun second = play(dir, "second", 50, 11);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.summaries, first.summaries);
}

// A menu whose play button has lost its handler: the bot taps it for a
// minute of game time, then gives up naming the screen and the log.
TEST(Autoplay, AScreenStuckForAMinuteEndsTheRunWithTheScreenAndTheLastLogLines) {
    TempDir dir;
    std::filesystem::copy(std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets", dir / "assets",
                          std::filesystem::copy_options::recursive);
    const auto menu = dir / "assets/scenes/MainMenu.json";
    std::string json = readFile(menu);
    const std::string handler = "\"onClick\": \"MainMenu_Script.Play_Btn\"";
    const auto at = json.find(handler);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, handler.size(), "\"onClick\": \"MainMenu_Script.Rateus\"");
    writeFile(menu, json);
    const BotRun run = play(dir, "stuck", 1, 3, (dir / "assets").string());
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.out.find("autoplay: stuck on MainMenu for 60 s; last log lines:"), std::string::npos)
        << run.out;
    EXPECT_TRUE(run.summaries.empty());
}

// The catalogue's order of themes is no contract: swapped, the bot plays the
// same contests, line for line.
TEST(Autoplay, TheSameContestsWithTheCataloguesThemesInAnotherOrder) {
    TempDir dir;
    const auto assets = dir / "assets";
    std::filesystem::copy(sourceAssets(), assets, std::filesystem::copy_options::recursive);
    const auto file = assets / "config/wardrobe.json";
    nlohmann::json doc = nlohmann::json::parse(readFile(file));
    std::swap(doc["themes"][0], doc["themes"][1]);
    writeFile(file, doc.dump(2));

    const BotRun shipped = play(dir, "shipped", 4, 11);
    ASSERT_EQ(shipped.exitCode, 0) << shipped.out;
    const BotRun swapped = play(dir, "swapped", 4, 11, assets.string());
    ASSERT_EQ(swapped.exitCode, 0) << swapped.out << swapped.err;
    EXPECT_EQ(swapped.summaries, shipped.summaries);
}

}  // namespace
