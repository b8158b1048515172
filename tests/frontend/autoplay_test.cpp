// The autoplay bot through the game binary: fifty whole contests from a
// fresh install, the wallet equal to the bot's own account of every credit
// and debit, and the same summary lines for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "state/lookbook.h"
#include "support/file_size_limit.h"
#include "support/run_length.h"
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

// Ten under the sanitizers.
TEST(Autoplay, FiftyContestsFromAFreshInstallKeepTheWalletToTheBotsAccountAndRepeatForTheSameSeed) {
    TempDir dir;
    const int contests = runLength(50, 10);
    const BotRun first = play(dir, "first", contests, 11);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_EQ(first.summaries.size(), static_cast<size_t>(contests)) << first.out;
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
    const BotRun second = play(dir, "second", contests, 11);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.summaries, first.summaries);
}

// Reduced motion shortens what decorates the contest and nothing else: the
// same seed plays the same twenty contests to the same stored wallet, in
// much less game time (five contests under the sanitizers).
TEST(Autoplay, ReducedMotionPlaysTheSameContestsToTheSameWalletInLessGameTime) {
    TempDir dir;
    engine::SqlitePrefs::open(dir / "calm.db")->setInt("ReducedMotion", 1);
    const int contests = runLength(20, 5);
    const BotRun moving = play(dir, "moving", contests, 11);
    const BotRun calm = play(dir, "calm", contests, 11);
    ASSERT_EQ(moving.exitCode, 0) << moving.out;
    ASSERT_EQ(calm.exitCode, 0) << calm.out;
    ASSERT_EQ(moving.summaries.size(), static_cast<size_t>(contests));
    EXPECT_EQ(calm.summaries, moving.summaries);
    for (const char* key : {"CoinsTotal", "DiamondsTotal"})
        EXPECT_EQ(engine::SqlitePrefs::open(dir / "calm.db")->getInt(key),
                  engine::SqlitePrefs::open(dir / "moving.db")->getInt(key))
            << key;
    auto gameTime = [contests](const BotRun& run) {
        const std::regex line("game time: ([0-9.]+) s for " + std::to_string(contests) + " contests");
        std::smatch m;
        return std::regex_search(run.out, m, line) ? std::stod(m[1]) : -1.0;
    };
    const double movingTime = gameTime(moving), calmTime = gameTime(calm);
    ASSERT_GT(movingTime, 0) << moving.out;
    ASSERT_GT(calmTime, 0) << calm.out;
    // Slides cut and show-only waits shortened take at least 30 % off the
    // game time the contests last (only decoration shortened: 22 % of twenty).
    EXPECT_LT(calmTime, 0.7 * movingTime) << calmTime << " s with reduced motion, " << movingTime << " s without";
}

// 250 contests in two runs on one store: the lookbook holds exactly the
// last 200, newest first, each the contest the bot reported. Under the
// sanitizers 6 and 4 contests, all kept (the limit of 200 is held there by
// the lookbook's own suite).
TEST(Autoplay, TheLookbookKeepsTheLast200ContestsNewestFirstAcrossARestart) {
    TempDir dir;
    const int firstRun = runLength(150, 6), secondRun = runLength(100, 4);
    const BotRun first = play(dir, "book", firstRun, 11);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const BotRun second = play(dir, "book", secondRun, 12);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    std::vector<std::string> summaries = first.summaries;
    summaries.insert(summaries.end(), second.summaries.begin(), second.summaries.end());
    ASSERT_EQ(summaries.size(), static_cast<size_t>(firstRun + secondRun));

    auto prefs = engine::SqlitePrefs::open(dir / "book.db");
    ASSERT_TRUE(prefs);
    const std::vector<Lookbook::Look> looks = Lookbook::newestFirst(*prefs);
    ASSERT_EQ(looks.size(), std::min<size_t>(summaries.size(), 200));
    static const std::regex summary(
        "contest [0-9]+: theme ([A-Za-z]+), scores ([0-9]+):([0-9]+), (won|lost), \\+([0-9]+) coins \\+([0-9]+) "
        "diamonds, .*");
    for (size_t i = 0; i < looks.size(); ++i) {
        const std::string& line = summaries[summaries.size() - 1 - i];
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, summary)) << line;
        const Lookbook::Look& look = looks[i];
        EXPECT_EQ(look.fields.at("Theme_Selection"), m[1].str()) << "look " << i << " is not " << line;
        EXPECT_EQ(look.playerScore, std::stoi(m[2])) << line;
        EXPECT_EQ(look.rivalScore, std::stoi(m[3])) << line;
        EXPECT_EQ(look.won, m[4] == "won") << line;
        EXPECT_EQ(look.reward, (ContestReward::Reward{std::stoi(m[5]), std::stoi(m[6])})) << line;
        EXPECT_FALSE(look.fields.at("Dress_Save").empty()) << "no dress kept for " << line;
    }
}

// The rival's face is drawn when she is introduced, yet under the same
// no-repeat keys and ranges as ever: over 24 contests in three processes on
// one store, no face draw repeats the contest before, and each stays in its
// range (the skin 1 to 4, the rest as in assets/config/wardrobe.json).
// Under the sanitizers 3 contests a process.
TEST(Autoplay, TheRivalsFaceNeverRepeatsTheContestBeforeAcrossRestarts) {
    TempDir dir;
    const int perRun = runLength(8, 3);
    for (int run = 0; run < 3; ++run) ASSERT_EQ(play(dir, "faces", perRun, 30 + run).exitCode, 0);
    auto prefs = engine::SqlitePrefs::open(dir / "faces.db");
    ASSERT_TRUE(prefs);
    std::vector<Lookbook::Look> looks = Lookbook::newestFirst(*prefs);
    ASSERT_EQ(looks.size(), static_cast<size_t>(3 * perRun));
    const struct {
        const char* key;
        int first, last;
    } faceDraws[] = {{"RandomSkin", 1, 4},       {"RandomHair", 1, 29},    {"RandomLipstick", 1, 6},
                     {"RandomEyeShadow", 1, 10}, {"RandomBlushOn", 1, 12}, {"RandomLense", 1, 15},
                     {"RandomMascara", 1, 14},   {"RandomEyebrow", 1, 10}};
    for (const auto& draw : faceDraws) {
        SCOPED_TRACE(draw.key);
        std::optional<int> newer;
        for (const Lookbook::Look& look : looks) {
            ASSERT_TRUE(look.tape);
            const std::optional<int> value = ContestTape::valueOf(*look.tape, draw.key);
            ASSERT_TRUE(value) << "contest " << look.contestNo << " kept no " << draw.key;
            EXPECT_GE(*value, draw.first);
            EXPECT_LE(*value, draw.last);
            if (newer) {
                EXPECT_NE(*value, *newer) << "contest " << look.contestNo << " and the next share it";
            }
            newer = value;
        }
    }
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
    EXPECT_NE(run.out.find("autoplay: stuck on MainMenu for 60 s; last log lines:"), std::string::npos) << run.out;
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

// The bot's runs that cannot end well end with their own code and line: a
// screen whose file breaks mid-run (2, as a failed scene load ends any run),
// and a store that keeps nothing of what was played (4).
TEST(Autoplay, ABrokenScreenOrAStoreThatKeepsNothingEndsTheRunWithItsCode) {
    TempDir dir;
    std::filesystem::copy(std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets", dir / "assets",
                          std::filesystem::copy_options::recursive);
    writeFile(dir / "assets/scenes/LevelSelection.json", "{ \"objects\": [ 1, 2");
    const BotRun broken = play(dir, "broken", 2, 3, (dir / "assets").string());
    EXPECT_EQ(broken.exitCode, 2) << broken.out << broken.err;

    // A store of a later version is left alone, so the run plays from memory.
    const auto later = dir / "later.db";
    ASSERT_EQ(std::system(("sqlite3 '" + later.string() +
                           "' 'CREATE TABLE prefs (key TEXT PRIMARY KEY, value); PRAGMA user_version = 9;'")
                              .c_str()),
              0);
    const BotRun unsaved = play(dir, "later", 1, 3);
    EXPECT_EQ(unsaved.exitCode, 4) << unsaved.out << unsaved.err;
    EXPECT_NE(unsaved.out.find("autoplay: progress was not saved"), std::string::npos) << unsaved.out;
}

// A wallet near the largest total: credits stop there, and so does the bot's
// own account of them, so the two still agree.
TEST(Autoplay, AWalletAtTheLargestTotalStillMatchesTheBotsAccount) {
    TempDir dir;
    engine::SqlitePrefs::open(dir / "full.db")->setMany({{"CoinsTotal", 2147483000}, {"DiamondsTotal", 2147483640}});
    // A seed whose bot spends less than the rewards bring, so the last line stands at the cap.
    const BotRun run = play(dir, "full", 3, 4);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(run.summaries.size(), 3u) << run.out;
    EXPECT_NE(run.summaries.back().find("wallet 2147483647 coins 2147483647 diamonds"), std::string::npos)
        << run.summaries.back();
}

// Two copies of the game started at once on one store: the second is refused
// with one line, or (when the first was already done) plays after it; the
// store ends holding the sum of what both runs gained, so no coin of either
// was lost and nothing was paid twice.
TEST(Autoplay, TwoCopiesOnOneStoreNeverLoseTheOthersCoins) {
    TempDir dir;
    const auto store = dir / "shared.db";
    std::string both;
    for (const char* name : {"a", "b"}) {
        const std::string base = (dir / name).string();
        both += std::string("( '") + STYLEDUEL_GAME_EXE + "' --headless --seed " + (name[0] == 'a' ? "5" : "6") +
                " --prefs '" + store.string() + "' --autoplay 3 > '" + base + ".out' 2> '" + base +
                ".err'; echo $? > '" + base + ".rc' ) & ";
    }
    ASSERT_EQ(std::system((both + "wait").c_str()), 0);
    static const std::regex start("wallet at start: ([0-9]+) coins ([0-9]+) diamonds");
    // The last contest's line, then the run's game time.
    static const std::regex end("wallet ([0-9]+) coins ([0-9]+) diamonds\ngame time: [0-9.]+ s for [0-9]+ contests\n$");
    long long gainedCoins = 0, gainedDiamonds = 0;
    int played = 0;
    for (const char* name : {"a", "b"}) {
        SCOPED_TRACE(name);
        const int code = std::stoi(readFile(dir / (std::string(name) + ".rc")));
        const std::string out = readFile(dir / (std::string(name) + ".out"));
        const std::string err = readFile(dir / (std::string(name) + ".err"));
        if (code == 2) {
            EXPECT_NE(err.find("another copy of the game is playing on"), std::string::npos) << err;
            EXPECT_EQ(out.find("contest "), std::string::npos) << "the refused copy played";
            continue;
        }
        ASSERT_EQ(code, 0) << out << err;
        std::smatch first, last;
        ASSERT_TRUE(std::regex_search(out, first, start)) << out;
        ASSERT_TRUE(std::regex_search(out, last, end)) << out;
        gainedCoins += std::stoll(last[1]) - std::stoll(first[1]);
        gainedDiamonds += std::stoll(last[2]) - std::stoll(first[2]);
        ++played;
    }
    ASSERT_GE(played, 1) << "both copies were refused";
    auto prefs = engine::SqlitePrefs::open(store);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), gainedCoins) << "one copy's coins were lost";
    EXPECT_EQ(prefs->getInt("DiamondsTotal"), gainedDiamonds);
}

// A disk with room for a file of at most 1 MiB (each of the store's files):
// a hundred contests keep the store's log small enough that every write is
// kept and the stored wallet is the bot's own account. On a disk too small
// to keep anything the run says so and fails, never claiming success.
// Under the sanitizers 21 contests (for this seed, like the hundredth, the
// last ends without a visit to the store, which the line would not show).
TEST(Autoplay, ASmallDiskKeepsAHundredContestsOrTheRunFailsLoudly) {
    TempDir dir;
    const int contests = runLength(100, 21);
    BotRun roomy;
    {
        FileSizeLimit oneMebibyte(1 << 20);
        roomy = play(dir, "roomy", contests, 13);
    }
    ASSERT_EQ(roomy.exitCode, 0) << roomy.out << roomy.err;
    ASSERT_EQ(roomy.summaries.size(), static_cast<size_t>(contests));
    static const std::regex end("wallet ([0-9]+) coins ([0-9]+) diamonds$");
    std::smatch last;
    ASSERT_TRUE(std::regex_search(roomy.summaries.back(), last, end)) << roomy.summaries.back();
    auto prefs = engine::SqlitePrefs::open(dir / "roomy.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("CoinsTotal"), std::stoi(last[1]));
    EXPECT_EQ(prefs->getInt("DiamondsTotal"), std::stoi(last[2]));
    EXPECT_EQ(prefs->getInt("ResultPaid_" + std::to_string(contests)), 1);
    prefs.reset();

    BotRun cramped;
    {
        FileSizeLimit fourKibibytes(4096);
        cramped = play(dir, "cramped", 3, 13);
    }
    EXPECT_NE(cramped.exitCode, 0) << cramped.out;
    EXPECT_NE(cramped.out.find("autoplay: progress was not saved"), std::string::npos) << cramped.out;
}

}  // namespace
