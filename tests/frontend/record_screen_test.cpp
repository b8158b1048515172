// Her record: the counts kept with each paid contest, and the screen that
// shows them, reached from the menu, with every count in its box at the
// largest the store holds.
#include <gtest/gtest.h>

#include <climits>

#include "engine/graphics.h"
#include "engine/prefs.h"
#include "frontend/record_screen.h"
#include "frontend_fixture.h"
#include "state/contest_record.h"
#include "state/contest_reward.h"
#include "state/stored_keys.h"

using namespace frontend_testing;

namespace {

// Checks the contest counts in two halves that meet at the stored keys. The first pays contests
// through ContestReward into an in-memory store and reads the totals back; the second writes
// counts straight into the store and compares the texts of the Record screen. No test writes a
// lost count: the expected one equals played minus won. outcome() sets the second field to true
// for every contest used here.
ContestRecord::Outcome outcome(bool won, std::array<bool, 3> stages) { return {won, true, stages}; }

TEST(ContestRecord, CountsEveryPaidContestOnceWithItsStreaksAndStagesAndStopsAtTheLargestCount) {
    engine::MemoryPrefs prefs;
    // Won, won, lost, then three won and a loss: streaks of 2 and 3.
    const ContestRecord::Outcome contests[] = {
        outcome(true, {true, true, false}),  outcome(true, {true, false, true}), outcome(false, {true, false, false}),
        outcome(true, {false, true, true}),  outcome(true, {true, true, false}), outcome(true, {true, false, true}),
        outcome(false, {false, false, true}),
    };
    for (const auto& contest : contests) {
        // Each contest has to be begun before it is paid: that is what lets the first payOnce pay
        // again after the previous contest was settled, while the second call finds it paid and
        // must leave the counts alone.
        ContestReward::beginContest(prefs);
        EXPECT_TRUE(ContestReward::payOnce(prefs, {1, 0}, ContestReward::EntryOf(), &contest).paidNow);
        EXPECT_FALSE(ContestReward::payOnce(prefs, {1, 0}, ContestReward::EntryOf(), &contest).paidNow)
            << "a second visit of the results counts nothing";
    }
    ContestRecord::Totals t = ContestRecord::read(prefs);
    EXPECT_EQ(t.played, 7);
    EXPECT_EQ(t.won, 5);
    EXPECT_EQ(t.lost, 2);
    EXPECT_EQ(t.longestStreak, 3);
    // The seventh contest was lost, which ends the running streak; the longest one keeps its 3.
    EXPECT_EQ(t.streak, 0);
    // Stage wins count in lost contests too. The first stage was won in contests 1, 2, 3, 5 and 6,
    // the second in 1, 4 and 5, the third in 2, 4, 6 and 7.
    EXPECT_EQ(t.stageWins, (std::array<int, 3>{5, 3, 4}));

    // At the largest count nothing wraps; a damaged (negative) count reads as none.
    prefs.setInt(StoredKeys::RecordPlayed, INT_MAX);
    prefs.setInt(StoredKeys::RecordWon, INT_MAX);
    prefs.setInt(StoredKeys::RecordStreak, INT_MAX);
    prefs.setInt(StoredKeys::RecordStageWins[0], -5);
    ContestReward::beginContest(prefs);
    const auto win = outcome(true, {true, false, false});
    ContestReward::payOnce(prefs, {1, 0}, ContestReward::EntryOf(), &win);
    t = ContestRecord::read(prefs);
    EXPECT_EQ(t.played, INT_MAX);
    EXPECT_EQ(t.won, INT_MAX);
    EXPECT_EQ(t.lost, 0);
    // The longest streak was still 3 in the store, so it gets here by taking over the running
    // streak, which the win leaves at INT_MAX.
    EXPECT_EQ(t.longestStreak, INT_MAX);
    // The stored -5 counts as 0 before the win is added, which gives 1 and not -4.
    EXPECT_EQ(t.stageWins[0], 1);
}

struct RecordScreen : FrontendFixture, ::testing::Test {
    std::string text(const std::string& name) { return require(name).component<engine::Text>().text; }
};

TEST_F(RecordScreen, OpensFromTheMenuAndShowsEveryCountShortEnoughForItsBox) {
    // Shares are stage wins out of contests played: 5 of 7 is 71.4, shown as 71%, and 3 of 7 is
    // 42.9, shown as 43%. With nothing played there is nothing to divide by, so the share is a
    // dash. Large counts are shortened, 2147483647 to 2.1B and 1234567 to 1.2M, while 99999 still
    // appears in full.
    struct Case {
        int played, won, streak;
        std::array<int, 3> stages;
        const char *playedText, *wonText, *lostText, *streakText, *dressText, *dressShare, *makeupShare;
    } cases[] = {
        {0, 0, 0, {0, 0, 0}, "0", "0", "0", "0", "0", "-", "-"},
        {7, 5, 3, {5, 3, 4}, "7", "5", "2", "3", "5", "71%", "43%"},
        {INT_MAX, 1234567, 99999, {INT_MAX, 0, 1073741824}, "2.1B", "1.2M", "2.1B", "99999", "2.1B", "100%", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playedText);
        e().prefs().setInt(StoredKeys::RecordPlayed, c.played);
        e().prefs().setInt(StoredKeys::RecordWon, c.won);
        e().prefs().setInt(StoredKeys::RecordLongestStreak, c.streak);
        for (int i = 0; i < 3; ++i) e().prefs().setInt(StoredKeys::RecordStageWins[i], c.stages[i]);
        open("MainMenu", 4);
        tap("RecordBtn");
        run(0.5);
        ASSERT_EQ(e().scenes().current(), "Record");
        EXPECT_EQ(text("RecordPlayed"), c.playedText);
        EXPECT_EQ(text("RecordWon"), c.wonText);
        EXPECT_EQ(text("RecordLost"), c.lostText);
        EXPECT_EQ(text("RecordLongestStreak"), c.streakText);
        EXPECT_EQ(text("StageWonDress"), c.dressText);
        EXPECT_EQ(text("StageWonDressShare"), c.dressShare);
        EXPECT_EQ(text("StageWonMakeupShare"), c.makeupShare);
        tap("BackBtn");
        run(0.5);
        EXPECT_EQ(e().scenes().current(), "MainMenu");
    }
}

}  // namespace
