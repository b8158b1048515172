// The lookbook: what a look keeps, what it refuses to read back, and how the
// store keeps the newest 200 beside the preferences, written with the paid
// mark and refused whole when its table is not ours.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "engine/random.h"
#include "state/contest_reward.h"
#include "state/game_manager.h"
#include "state/lookbook.h"
#include "state/stored_keys.h"
#include "support/file_size_limit.h"
#include "support/fresh_record.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::SqlitePrefs;

// Follows a contest's look from the game record to disk and back. fromRecord copies the record
// into a Look, encode makes it a JSON entry, payOnce stores that entry with the reward, and
// newestFirst reads the list again. The tape tests record random draws with a Deck and replay
// them. The storage tests close and reopen a SQLite file, since what the running game shows and
// what reached the disk can differ. GameManager is one shared instance, so the test that uses it
// resets it first.
void fillRecord(GameManager& gm) {
    int n = 0;
    for (const auto& [name, field] : GameManager::fields())
        if (const auto* text = std::get_if<std::string GameManager::*>(&field))
            gm.** text = std::string(name) + "_" + std::to_string(++n);
    gm.Char1_Score = 91;
    gm.Char2_Score = 87;
}

// ASSERT needs a function that returns void and leaves only this helper, so the calling test goes
// on after a failed open.
void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Counts through a SQLite connection of its own, past the prefs class, so rows that newestFirst
// does not show are counted too. The result stays -1 when a step fails, which no real count can
// equal.
int rowsOnDisk(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    int rows = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM list_lookbook", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        rows = sqlite3_column_int(count, 0);
    // The statement has to be finalized before the close, which otherwise refuses with
    // SQLITE_BUSY. Finalizing a null statement does nothing.
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

// Contest n pays n coins and keeps a look whose date names it.
void playContest(engine::Prefs& prefs, int n) {
    // payOnce pays once for each begun contest, so without this call the second contest in a store
    // would neither pay nor keep its look.
    ContestReward::beginContest(prefs);
    Lookbook::Look look;
    look.date = "contest " + std::to_string(n);
    look.reward = {n, 0};
    ContestReward::payOnce(prefs, {n, 0}, Lookbook::encode(look));
}

TEST(Lookbook, ALookKeepsEveryRecordFieldAndDressesTheRecordBackExactly) {
    testing_support::freshGameManager();
    GameManager& gm = GameManager::Instance();
    fillRecord(gm);
    // The result is not passed in: 91 against 87 has to come out as a win from the record's own
    // scores.
    const Lookbook::Look look = Lookbook::fromRecord(gm, {250, 1}, "2027-01-02 06:30");
    EXPECT_TRUE(look.won);
    EXPECT_EQ(look.playerScore, 91);
    EXPECT_EQ(look.rivalScore, 87);
    EXPECT_FALSE(look.fields.contains("SceneChange")) << "where to go next is no part of a look";

    const auto read = Lookbook::decode(Lookbook::encode(look));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, look);

    // The record is emptied so that the text found later can only have come from dress.
    // SceneChange gets a value of its own to show that dress leaves it alone.
    testing_support::freshGameManager();
    GameManager& worn = GameManager::Instance();
    worn.SceneChange = "Studio";
    Lookbook::dress(*read, worn);
    for (const auto& [name, field] : GameManager::fields()) {
        const auto* text = std::get_if<std::string GameManager::*>(&field);
        if (!text) continue;
        if (name == "SceneChange") EXPECT_EQ(worn.SceneChange, "Studio");
        else EXPECT_EQ(worn.**text, look.fields.at(std::string(name))) << name;
    }
}

TEST(Lookbook, AnEntryThatIsNotOursIsNotRead) {
    const std::string good = Lookbook::encode(Lookbook::Look{{{"Hair_Save", "Hair_3"}}, 1, 2, false, {5, 0}, "d"});
    ASSERT_TRUE(Lookbook::decode(good));
    // These entries carry no layout member, so they have the form of the first layout. The score
    // 2147483648 is one past the largest signed 32-bit number.
    const struct {
        const char* why;
        std::string entry;
    } cases[] = {
        {"not JSON", "{\"fields\":"},
        {"not an object", "[1,2]"},
        {"no date", R"({"fields":{},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0})"},
        {"a field of no record",
         R"({"fields":{"Wallet":"x"},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
        {"the scene to change to",
         R"({"fields":{"SceneChange":"x"},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
        {"a score past 32 bits",
         R"({"fields":{},"playerScore":2147483648,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
        {"a field that is no text",
         R"({"fields":{"Hair_Save":3},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
        {"nested deeper than a look",
         R"({"fields":{"Hair_Save":["x"]},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
        {"an overlong field",
         R"({"fields":{"Hair_Save":")" + std::string(300, 'a') +
             R"("},"playerScore":1,"rivalScore":2,"won":false,"coins":5,"diamonds":0,"date":"d"})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(Lookbook::decode(c.entry)) << c.why;
}

// A layout-2 look: the contest's number, the wallet after it and its tape,
// with the six stage draws among the opponent's and the reward's.
Lookbook::Look contestLook() {
    Lookbook::Look look{{{"Hair_Save", "Hair_3"}, {"Theme_Selection", "Egypt"}}, 7, 8, false, {340, 6}, "d"};
    look.contestNo = 12;
    // The largest signed 32-bit amount, so a wallet at its upper end must survive the round trip.
    look.walletAfter = {2147483647, 6};
    engine::Random random(5);
    ContestTape::Tape tape{random.state(), engine::Random(6).state(), {}};
    const std::pair<const char*, int> draws[] = {
        {"RandomSkin", 2},          {"DressUp_Score_Char1", 3}, {"DressUp_Score_Char2", 1},
        {"Makeup_Score_Char1", 2},  {"Makeup_Score_Char2", 5},  {"Jewellery_Score_Char1", 4},
        {"Jewellery_Score_Char2", 3}, {"RewardCoins", 340},
    };
    uint64_t at = 0;
    // Braced values are evaluated left to right, so at has grown before it is halved: the pairs
    // run 17 and 8, 34 and 17, 51 and 25. Positions rise from draw to draw because decode refuses
    // a tape that goes back.
    for (const auto& [what, value] : draws) tape.draws.push_back({what, value, at += 17, at / 2});
    look.tape = tape;
    return look;
}

TEST(Lookbook, ALayoutTwoLookKeepsItsTapeAndItsStageScoresAndALayoutOneEntryIsStillRead) {
    const Lookbook::Look look = contestLook();
    const std::string entry = Lookbook::encode(look);
    EXPECT_NE(entry.find("\"layout\":2"), std::string::npos) << entry;
    const auto read = Lookbook::decode(entry);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, look);
    // The six score draws have to be found among eight, with RandomSkin before them and
    // RewardCoins after them.
    const auto stages = Lookbook::stageScores(*read);
    ASSERT_TRUE(stages);
    // Draws 1 to 5 are stage scores 5 to 9: 7:5, 6:9, 8:7.
    const Lookbook::StageScores expected[] = {{7, 5}, {6, 9}, {8, 7}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*stages)[i], expected[i]) << "stage " << i;
    EXPECT_TRUE((*stages)[0].won());
    EXPECT_FALSE((*stages)[1].won());

    // As a look of the first layout was written, before tapes were kept.
    const auto old = Lookbook::decode(
        R"({"coins":340,"date":"2027-01-01 10:00","diamonds":6,"fields":{"Hair_Save":"Hair_3"},"playerScore":7,)"
        R"("rivalScore":8,"won":false})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->reward, (ContestReward::Reward{340, 6}));
    EXPECT_FALSE(old->tape);
    EXPECT_FALSE(Lookbook::stageScores(*old)) << "no stage scores are made up for an old look";
}

TEST(Lookbook, ADamagedTapeIsRefusedNamingItsMember) {
    // Kept as a JSON object rather than the encoded string, so that each case can damage one
    // member of an otherwise sound look.
    const nlohmann::json good = Lookbook::toJson(contestLook());
    // The cases rest on contestLook's numbers. Draw 1 stands at position 34, so position 1 for
    // draw 2 goes backwards. The value 4294967296 is 2 to the power 32.
    const struct {
        const char* member;
        std::function<void(nlohmann::json&)> damage;
        const char* named;
    } cases[] = {
        {"a later layout", [](auto& j) { j["layout"] = 3; }, "layout 3 is not 2"},
        {"no seed", [](auto& j) { j.erase("seed"); }, "seed is missing"},
        {"a seed of other digits", [](auto& j) { j["seed"] = std::string(64, 'g'); }, "seed is not 64 hex digits"},
        {"a short seed", [](auto& j) { j["seed"] = "00ff"; }, "seed is not 64 hex digits"},
        {"draws no list", [](auto& j) { j["draws"] = "x"; }, "draws is no list"},
        {"a draw of two", [](auto& j) { j["draws"][1] = {"Hair", 3}; }, "draws[1] is not [name, value, position]"},
        {"a negative position", [](auto& j) { j["draws"][0][2] = -1; }, "draws[0] is not [name, value, position]"},
        {"positions going back", [](auto& j) { j["draws"][2][2] = 1; }, "draws[2] has a position out of order"},
        {"a name of no draw", [](auto& j) { j["draws"][0][0] = "a b"; }, "draws[0] has a name of no draw"},
        {"a value past 32 bits", [](auto& j) { j["draws"][0][1] = 4294967296LL; }, "draws[0] has a value out of range"},
        {"too many draws",
         [](auto& j) {
             // Eight draws and 64 more make 72. Position 999 lies past the last recorded one, 136,
             // so the order stays right and only the number of draws is wrong.
             for (int i = 0; i < 64; ++i) j["draws"].push_back({"RewardCoins", 1, 999});
         },
         "draws holds more than 64 draws"},
        {"no wallet", [](auto& j) { j.erase("walletCoins"); }, "walletCoins is missing"},
    };
    for (const auto& c : cases) {
        nlohmann::json damaged = good;
        c.damage(damaged);
        std::string why;
        EXPECT_FALSE(Lookbook::decode(damaged.dump(), &why)) << c.member;
        // The whole text is compared, so the reason must name the damaged member and, for a draw,
        // its index counted from zero.
        EXPECT_EQ(why, c.named) << c.member;
    }
}

TEST(Lookbook, TheDeckPlaysBackTheValuesAndTheStreamOfARecordedContestWithoutDrawing) {
    engine::Random random(77), decor(78);
    // Moves both streams off their seeds, so the tape has to keep the state at the start of the
    // contest and not merely a fresh seed's.
    random.range(0, 10);  // the streams have moved on before the contest begins
    decor.range(0, 10);
    ContestTape::Deck deck;
    deck.record(random, decor);
    std::vector<int> drawn;
    std::vector<uint64_t> after, decorAfter;
    for (const char* what : {"RandomSkin", "Hair", "RewardCoins"}) {
        // While recording, take runs the given function, keeps its value under the name and
        // returns it.
        drawn.push_back(deck.take(what, random, decor, [&] { return random.range(1, 100); }));
        random.range(0, 5);  // a draw between
        decor.range(0, 5);   // particles between draws
        // The next raw number shows where each stream stands. Reading it also moves the stream on,
        // so the replay below has to make the same calls in the same order.
        after.push_back(random.next());
        decorAfter.push_back(decor.next());
    }
    const ContestTape::Tape tape = deck.tape();
    ASSERT_EQ(tape.draws.size(), 3u);

    // Seeded differently from the recorded pair, so equal numbers can only come from what the tape
    // holds.
    engine::Random elsewhere(1), elsewhereDecor(2);
    ContestTape::Deck replay;
    replay.play(tape);
    for (std::size_t i = 0; i < 3; ++i) {
        // On replay the function must not run: take returns the kept value and brings both streams
        // to where they stood after the recorded draw.
        const int value = replay.take(tape.draws[i].what, elsewhere, elsewhereDecor, [] {
            ADD_FAILURE() << "a replay draws nothing itself";
            return 0;
        });
        EXPECT_EQ(value, drawn[i]);
        elsewhere.range(0, 5);
        elsewhereDecor.range(0, 5);
        EXPECT_EQ(elsewhere.next(), after[i]) << "the stream after draw " << i << " stands where it stood";
        EXPECT_EQ(elsewhereDecor.next(), decorAfter[i]) << "so does the decoration's";
    }
    EXPECT_TRUE(replay.divergence().empty());
    EXPECT_EQ(replay.unplayed(), 0u);

    ContestTape::Deck wrong;
    wrong.play(tape);
    // The first name agrees with the tape and the second does not. The message counts draws from
    // one, so index 1 is draw 2.
    wrong.played("RandomSkin", elsewhere, elsewhereDecor);
    wrong.played("Shoes", elsewhere, elsewhereDecor);
    EXPECT_EQ(wrong.divergence(), "draw 2 is Shoes, the contest kept Hair");
}

TEST(Lookbook, KeepsTheNewest200NewestFirstAcrossRestarts) {
    testing_support::TempDir dir;
    const auto file = dir / "prefs.db";
    {
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        for (int n = 1; n <= 150; ++n) playContest(*prefs, n);
    }
    {
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        // 150 and then 100 contests make 250, so the first 50 must go and 51 to 250 stay. The
        // limit is crossed after a reopen, which shows that looks from an earlier run count
        // towards it.
        for (int n = 151; n <= 250; ++n) playContest(*prefs, n);
        EXPECT_EQ(Lookbook::newestFirst(*prefs).size(), 200u);
    }
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    const auto looks = Lookbook::newestFirst(*prefs);
    ASSERT_EQ(looks.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(looks[i].date, "contest " + std::to_string(250 - i));
    // Closes the store first, so that rowsOnDisk counts what was left in the file.
    prefs.reset();
    EXPECT_EQ(rowsOnDisk(file), 200) << "older looks linger in the table";
}

TEST(Lookbook, ASecondVisitOfTheResultsKeepsNoSecondLook) {
    engine::MemoryPrefs prefs;
    ContestReward::beginContest(prefs);
    EXPECT_TRUE(ContestReward::payOnce(prefs, {10, 0}, "first").paidNow);
    // There is no beginContest between the two calls, so the reward counts as paid and the second
    // entry must be dropped with it.
    EXPECT_FALSE(ContestReward::payOnce(prefs, {10, 0}, "again").paidNow);
    EXPECT_EQ(prefs.list(Lookbook::kList), std::vector<std::string>{"first"});
}

TEST(Lookbook, AForeignOrLaterTableIsRefusedWithOneLineAndLeftAsItIs) {
    // The first case swaps the table for one whose look column is a BLOB. The second leaves the
    // table alone and raises only the stored version.
    const struct {
        const char* why;
        const char* sql;
        const char* line;
    } cases[] = {
        {"another layout", "DROP TABLE list_lookbook; CREATE TABLE list_lookbook (id INTEGER PRIMARY KEY, look BLOB)",
         "is not laid out as this game keeps its lists"},
        {"a later version", "UPDATE prefs SET value = 2 WHERE key = 'ListSchema.lookbook'", "has layout version 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing_support::TempDir dir;
        const auto file = dir / "prefs.db";
        {
            auto prefs = SqlitePrefs::open(file);
            ASSERT_TRUE(prefs);
            playContest(*prefs, 1);
        }
        runSql(file, c.sql);
        // Capturing starts before the open, since the table is checked and the line logged during
        // it.
        testing_support::LogCapture log;
        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs) << "the preferences themselves are sound and play on";
        EXPECT_EQ(log.count(c.line), 1u);
        EXPECT_EQ(log.count("lookbook"), 1u) << "one line, no more";
        EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), 1);
        EXPECT_TRUE(Lookbook::newestFirst(*prefs).empty());

        playContest(*prefs, 2);
        EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), 3) << "the reward is paid though its look is not kept";
        EXPECT_EQ(Lookbook::newestFirst(*prefs).size(), 1u) << "this run's look is shown while the game runs";
        prefs.reset();
        auto reopened = SqlitePrefs::open(file);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getInt(StoredKeys::CoinsTotal), 3);
        // The SQL set 2 in one case; in the other the 1 written by the first run still stands. The
        // payment made after the refusal must change neither.
        EXPECT_EQ(reopened->getInt("ListSchema.lookbook"), std::string(c.why) == "a later version" ? 2 : 1)
            << "the refused table's version is never overwritten";
    }
}

TEST(Lookbook, ALookTheDiskRefusedIsSavedWithTheNextWriteLikeItsReward) {
    testing_support::TempDir dir;
    const auto file = dir / "prefs.db";
    auto prefs = SqlitePrefs::open(file);
    ASSERT_TRUE(prefs);
    playContest(*prefs, 1);
    {
        // The limit of zero keeps the second payment from reaching the disk. The end of the block
        // lifts it again before the next write.
        testing_support::FileSizeLimit full(0);
        playContest(*prefs, 2);
        EXPECT_EQ(Lookbook::newestFirst(*prefs).size(), 2u) << "shown for the rest of the run";
    }
    // An unrelated key is enough: a write that succeeds also carries what earlier ones left
    // unsaved, both the wallet and the look.
    prefs->setInt("AnyOtherWrite", 1);
    EXPECT_EQ(prefs->unsavedCount(), 0u);
    prefs.reset();
    auto reopened = SqlitePrefs::open(file);
    ASSERT_TRUE(reopened);
    // 1 + 2 = 3 coins, read through a newly opened store, so the sum is on disk and not only in
    // memory.
    EXPECT_EQ(reopened->getInt(StoredKeys::CoinsTotal), 3);
    const auto looks = Lookbook::newestFirst(*reopened);
    ASSERT_EQ(looks.size(), 2u) << "the reward reached the disk without its look";
    EXPECT_EQ(looks[0].date, "contest 2");
    EXPECT_EQ(looks[1].date, "contest 1");
}

TEST(Lookbook, UnreadableEntriesAreLeftOutWithOneLine) {
    engine::MemoryPrefs prefs;
    // The entries go straight into the list, as playContest would write only sound ones. The last,
    // {}, is valid JSON with its members missing, so it fails for another reason than the garbage
    // does.
    prefs.update([](engine::PrefsChange& change) {
        change.append(Lookbook::kList, Lookbook::encode(Lookbook::Look{{}, 1, 2, false, {3, 0}, "old"}), 200);
        change.append(Lookbook::kList, "garbage", 200);
        change.append(Lookbook::kList, "{}", 200);
        return true;
    });
    testing_support::LogCapture log;
    const auto looks = Lookbook::newestFirst(prefs);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].date, "old");
    // Both bad entries share one line with a count, and comparing the full list of lines fails on
    // any further one.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"lookbook: 2 of 3 kept looks cannot be read and are not shown"});
}

}  // namespace
