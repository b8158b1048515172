// Replays: every contest the bot played, played again from the lookbook,
// ends with the bot's own line and shows the same verdict pixel for pixel,
// and leaves the store exactly as it was; kept contests travel as files, and
// a damaged or foreign file is refused in one line naming the place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "app/pointer_taps.h"
#include "app/replay.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "state/contest_file.h"
#include "state/contest_record.h"
#include "state/lookbook.h"
#include "state/save_backup.h"
#include "support/fresh_record.h"
#include "support/run_length.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

using namespace testing_support;

namespace {

// Lets the bot play contests, replays each from the lookbook or from an exported file, and
// compares result lines, verdict pictures and the store before and after. Sessions inside the test
// process come from this function, which resets the game manager first so that nothing of an
// earlier session remains; later tests run the game binary through the shell instead. A store must
// be closed before the next session or process opens it. The last test feeds damaged contest files
// to the reader and checks the exact error line.
std::unique_ptr<GameSession> openGame(const std::filesystem::path& prefs, uint64_t seed) {
    freshGameManager();
    Options options;
    options.headless = true;
    options.seed = seed;
    options.prefsPath = prefs.string();
    options.assetsDir = sourceAssets().string();
    options.artDir = buildArt().string();
    std::string error;
    auto session = GameSession::create(options, error);
    EXPECT_TRUE(session) << error;
    return session;
}

// Takes a picture at the first frame of each contest at which Next can be
// tapped: the verdict is complete and nothing more moves in.
struct VerdictPictures {
    std::filesystem::path folder;
    std::string prefix;
    int taken = 0;
    // Whether Next could be tapped in the frame before; a picture is taken only when this turns
    // from false to true, so a verdict that stays up for many frames is taken once.
    bool showing = false;

    // The callback keeps a pointer to this object and a reference to the session, so no frame may
    // run once either is gone.
    void watch(GameSession& session) {
        session.onFrame([this, &session] {
            const bool next = planTap(session.engine(), "NextBtn").failure.empty();
            // The counter goes up before the name is built, so the files start at 1, as the
            // contests do.
            if (next && !showing) session.screenshot(folder / (prefix + std::to_string(++taken) + ".png"));
            showing = next;
        });
    }
};

// Keeps only the result lines, so other output of a run does not disturb the comparison.
std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("contest ")) found.push_back(line);
    return found;
}

// Under the sanitizers twelve contests: every screen, draws of several themes, wins and losses.
TEST(Replay, EachOfAHundredBotContestsPlaysBackToItsLineAndItsVerdictPictureAndLeavesTheStoreAsItWas) {
    const int contests = runLength(100, 12);
    TempDir dir;
    const auto prefs = dir / "prefs.db";
    std::vector<std::string> played;
    // Declared outside the block below because it must outlive the first session, which ends there
    // and releases the store.
    SaveBackup::Save before;
    {
        auto session = openGame(prefs, 11);
        ASSERT_TRUE(session);
        VerdictPictures pictures{dir.path(), "played-"};
        pictures.watch(*session);
        testing::internal::CaptureStdout();
        const int code = Autoplay(*session, contests).run();
        // The capture ends before the first ASSERT that follows it; leaving the test with it open
        // would swallow later output.
        played = lines(testing::internal::GetCapturedStdout());
        ASSERT_EQ(code, 0);
        ASSERT_EQ(pictures.taken, contests);
        before = SaveBackup::of(session->engine().prefs());
    }
    ASSERT_EQ(played.size(), static_cast<std::size_t>(contests));

    // A different seed on purpose: a replay that drew from the session's own random numbers and
    // not from the kept ones would not give the bot's lines again.
    auto session = openGame(prefs, 999);
    ASSERT_TRUE(session);
    const std::vector<Lookbook::Look> kept = Lookbook::newestFirst(session->engine().prefs());
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(contests));
    // Her record counted every contest with its reward: as the bot's lines and the kept stage scores tell.
    {
        int won = 0, streak = 0, longest = 0;
        for (const std::string& line : played) {
            const bool win = line.find(", won,") != std::string::npos;
            won += win;
            // A loss sets the run back to 0 while the longest is kept: won, won, lost, won gives
            // 1, 2, 0, 1 and a longest streak of 2.
            streak = win ? streak + 1 : 0;
            longest = std::max(longest, streak);
        }
        std::array<int, 3> stageWins{};
        for (const Lookbook::Look& look : kept) {
            const auto stages = Lookbook::stageScores(look);
            ASSERT_TRUE(stages);
            // Adds 1 for a stage won and 0 for one lost.
            for (int i = 0; i < 3; ++i) stageWins[i] += (*stages)[i].won();
        }
        const ContestRecord::Totals totals = ContestRecord::read(session->engine().prefs());
        EXPECT_EQ(totals.played, contests);
        EXPECT_EQ(totals.won, won);
        EXPECT_EQ(totals.lost, contests - won);
        EXPECT_EQ(totals.longestStreak, longest);
        EXPECT_EQ(totals.stageWins, stageWins);
    }
    VerdictPictures pictures{dir.path(), "replayed-"};
    pictures.watch(*session);
    for (int contest = 1; contest <= contests; ++contest) {
        SCOPED_TRACE("contest " + std::to_string(contest));
        // The lookbook counts from the newest: contest 1 of the run is the oldest kept.
        testing::internal::CaptureStdout();
        // The list is newest first, so of 100 contests number 1 is at index 99 and number 100 at
        // index 0.
        const int code = Replay(*session, kept[static_cast<std::size_t>(contests - contest)]).run();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::vector<std::string> replayed = lines(out);
        EXPECT_EQ(code, 0) << out;
        ASSERT_EQ(replayed.size(), 1u);
        EXPECT_EQ(replayed[0], played[static_cast<std::size_t>(contest - 1)]);
        // Exactly one new picture for each replay keeps the file numbers in step with the
        // contests; one missed or extra would set the wrong pictures side by side.
        ASSERT_EQ(pictures.taken, contest);
        const std::string picture = std::to_string(contest) + ".png";
        // EXPECT_TRUE on the comparison, because EXPECT_EQ would print the bytes of both pictures
        // on a failure.
        EXPECT_TRUE(readFile(dir / ("played-" + picture)) == readFile(dir / ("replayed-" + picture)))
            << "the verdict differs from the one played";
    }
    const SaveBackup::Save after = SaveBackup::of(session->engine().prefs());
    EXPECT_EQ(after.lookbook, before.lookbook) << "a replay keeps no look";
    // This loop finds values that were changed or lost, and the one after it finds keys that were
    // added; together they show the stores to be equal.
    for (const auto& [key, value] : before.values) {
        auto it = after.values.find(key);
        EXPECT_TRUE(it != after.values.end() && it->second == value) << key << " changed in a replay";
    }
    for (const auto& [key, value] : after.values)
        EXPECT_TRUE(before.values.contains(key)) << key << " was written by a replay";
}

struct HeadlessRun {
    int exitCode = -1;
    std::string out;
};

// Runs the binary on the store in dir, so successive calls see what earlier ones left there. Only
// standard output is returned, written afresh each time; the exit code is -1 when the process did
// not end by itself, for example when a signal stopped it.
HeadlessRun game(const TempDir& dir, const std::string& arguments) {
    const auto out = dir / "out.txt";
    const std::string cmd = std::string("'") + STYLEDUEL_GAME_EXE + "' --headless --prefs '" +
                            (dir / "prefs.db").string() + "' " + arguments + " > '" + out.string() + "' 2> /dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out)};
}

TEST(Replay, AKeptContestTravelsAsAFileAndPlaysBackFromItAsFromTheLookbook) {
    TempDir dir;
    const HeadlessRun played = game(dir, "--seed 4 --autoplay 2");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    const std::vector<std::string> bot = lines(played.out);
    ASSERT_EQ(bot.size(), 2u);

    const std::string file = (dir / "contest.json").string();
    const HeadlessRun exported = game(dir, "--export-contest 1 '" + file + "'");
    EXPECT_EQ(exported.exitCode, 0);
    // The argument counts from the newest while the message gives the contest's own number: of two
    // kept, 1 is contest 2.
    EXPECT_EQ(exported.out, "contest 2 written to " + file + "\n");
    const std::string first = readFile(file);
    EXPECT_EQ(game(dir, "--export-contest 2 '" + file + "'").exitCode, 1) << "an existing file is never written over";
    EXPECT_EQ(readFile(file), first);

    const HeadlessRun fromFile = game(dir, "--replay '" + file + "'");
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.out;
    EXPECT_EQ(lines(fromFile.out), std::vector<std::string>{bot[1]});
    const HeadlessRun oldest = game(dir, "--replay 2");
    EXPECT_EQ(oldest.exitCode, 0) << oldest.out;
    EXPECT_EQ(lines(oldest.out), std::vector<std::string>{bot[0]}) << "2 is the older of two";

    const HeadlessRun beyond = game(dir, "--replay 3");
    // Exit code 2 means that there was nothing to replay, unlike the 1 for an export that would
    // write over a file.
    EXPECT_EQ(beyond.exitCode, 2);
    EXPECT_EQ(beyond.out, "replay: no kept contest 3: the lookbook keeps 2\n");

    // A look kept before contests were kept whole has nothing to play.
    {
        // The block closes the store again before the game is started on it.
        auto prefs = engine::SqlitePrefs::open(dir / "prefs.db");
        ASSERT_TRUE(prefs);
        prefs->update([](engine::PrefsChange& change) {
            change.append(Lookbook::kList,
                          R"({"coins":5,"date":"2026-12-31 10:00","diamonds":6,"fields":{},"playerScore":7,)"
                          R"("rivalScore":8,"won":false})",
                          Lookbook::kKept);
            return true;
        });
    }
    // The look just added is now the newest, so 1 means that one and no longer a contest of the
    // bot.
    const HeadlessRun old = game(dir, "--replay 1");
    EXPECT_EQ(old.exitCode, 2);
    EXPECT_EQ(old.out,
              "replay: kept contest 1 (2026-12-31 10:00) was kept before contests were kept whole: it has no draws to "
              "play again\n");
}

TEST(Replay, ADamagedOrForeignContestFileIsRefusedInOneLineNamingTheFileAndTheMember) {
    Lookbook::Look look{{{"Theme_Selection", "Egypt"}}, 7, 8, false, {340, 6}, "d"};
    look.tape = ContestTape::Tape{
        engine::Random(3).state(), engine::Random(4).state(), {{"RandomSkin", 2, 10, 1}, {"RewardCoins", 340, 30, 2}}};
    const nlohmann::json good = nlohmann::json::parse(ContestFile::write(look));
    // The unchanged file must be readable, or the rows below could fail for a reason other than
    // the damage they make.
    ASSERT_TRUE(ContestFile::read(good.dump(), "c.json").look);
    // Most rows copy the good file and damage one member, so the error can name only that one. In
    // the first row the text stops after 10 characters, and the error points to column 11, just
    // past its end.
    const struct {
        const char* what;
        std::string text;
        const char* line;
    } cases[] = {
        {"not JSON", "{\"format\":", "c.json:1:11: not valid JSON"},
        {"a list", "[]", "c.json: not a kept contest (no object)"},
        {"a backup", R"({"format":"styleduel-save","version":1,"save":{}})",
         "c.json: format is not \"styleduel-contest\": not a kept contest"},
        {"a later version",
         [&] {
             // A copy, since the lambda captures by reference and a change to good itself would
             // spoil the rows after this one.
             auto j = good;
             j["version"] = 2;
             return j.dump();
         }(),
         "c.json: version 2 is not 1 (made by a later game)"},
        {"a stranger member",
         [&] {
             auto j = good;
             j["extra"] = 1;
             return j.dump();
         }(),
         "c.json: extra is no member of a kept contest"},
        {"no contest",
         [&] {
             auto j = good;
             j.erase("contest");
             return j.dump();
         }(),
         "c.json: contest is missing"},
        {"a look of no contest",
         [&] {
             auto j = good;
             j["contest"] = 5;
             return j.dump();
         }(),
         "c.json: contest is no object"},
        {"a wrong draw",
         [&] {
             auto j = good;
             // Damages the second draw, so the index 1 in the message shows that the place is
             // counted and not fixed.
             j["contest"]["draws"][1] = "x";
             return j.dump();
         }(),
         "c.json: contest.draws[1] is not [name, value, position]"},
        {"a field of no look",
         [&] {
             auto j = good;
             j["contest"]["fields"]["Wallet"] = "x";
             return j.dump();
         }(),
         "c.json: contest.fields.Wallet is no field of a look"},
        {"no draws kept",
         [&] {
             auto j = good;
             j["contest"].erase("layout");
             return j.dump();
         }(),
         "c.json: contest.layout is missing: the contest kept no draws"},
        {"nested past a contest", std::string(40, '[') + std::string(40, ']'), "c.json: nested deeper than 5 levels"},
        {"a key twice", R"({"format":"styleduel-contest","format":"x"})", "c.json: $.format: key written twice"},
    };
    for (const auto& c : cases) {
        const ContestFile::Reading reading = ContestFile::read(c.text, "c.json");
        EXPECT_FALSE(reading.look) << c.what;
        EXPECT_EQ(reading.error, c.line) << c.what;
    }

    TempDir dir;
    // One byte over the limit, the smallest size that must be refused.
    writeFile(dir / "big.json", std::string(ContestFile::kLargestFile + 1, ' '));
    // Opening a pipe to read normally waits for a writer, and none comes here, so a reader that
    // did not turn it away would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // The link is a single step to an existing file. The message is the system's text for ELOOP,
    // which an open that refuses to follow links also gives.
    std::filesystem::create_symlink(dir / "big.json", dir / "link.json");
    const std::pair<const char*, const char*> files[] = {
        {"big.json", "cannot be read (larger than 64 KiB)"},
        {"pipe.json", "cannot be read (not a plain file)"},
        {"link.json", "cannot be read (Too many levels of symbolic links)"},
        {"none.json", "cannot be read (No such file or directory)"},
    };
    for (const auto& [name, why] : files)
        EXPECT_EQ(ContestFile::readFile(dir / name).error, (dir / name).string() + ": " + why) << name;

    // Through the game: one line, exit 2, and nothing played.
    writeFile(dir / "damaged.json", [&] {
        auto j = good;
        // Two digits are valid hex but far from 64, so it is the length that is refused.
        j["contest"]["seed"] = "00";
        return j.dump();
    }());
    const HeadlessRun run = game(dir, "--replay '" + (dir / "damaged.json").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    // The whole output is compared, so a result line from a contest played after all would fail
    // here as well.
    EXPECT_EQ(run.out, "replay: " + (dir / "damaged.json").string() + ": contest.seed is not 64 hex digits\n");
}

}  // namespace
