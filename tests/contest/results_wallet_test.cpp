// The reward over many contests and across restarts: the wallet ends at the
// starting balance plus every reward the screen showed, nothing paid twice
// and nothing lost.
#include "results_fixture.h"

#include <functional>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "state/stored_keys.h"
#include "support/run_game.h"
#include "support/taps.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace results_test;
using testing_support::runGameScript;
using testing_support::tapThroughInput;
using testing_support::TempDir;

namespace {

// Compares what the results screens show with what the wallet holds, in settings that come closer
// and closer to real play. The fixture tests add up the amounts read from the screen and expect
// the wallet to have grown by that sum. Another test calls the reward functions directly on a
// store that is closed and reopened, and the last two run the game binary and then read its prefs
// file. What links them is the stored contest number with its paid mark: beginning a contest
// allows one payment, and opening its results again allows none.
TEST_F(Results, OverTwoHundredContestsTheWalletIsTheStartPlusEveryRewardShown) {
    e().prefs().setInt(StoredKeys::CoinsTotal, 1234);
    e().prefs().setInt(StoredKeys::DiamondsTotal, 56);
    long long coinsShownInAll = 0, diamondsShownInAll = 0;
    for (int contest = 1; contest <= 200; ++contest) {
        const bool win = e().random().range(0, 2) == 1;
        openAndSettle(win ? 8 : 5, win ? 6 : 7);
        coinsShownInAll += coinsShown();
        diamondsShownInAll += diamondsShown();
        // Reopened 22 times in 200 contests, and what the screen shows then is left out of the
        // sums. A second payment would therefore lift the wallet above the expected total.
        if (contest % 9 == 0) openAndSettle(win ? 8 : 5, win ? 6 : 7, /*again=*/true);
        if (contest % 13 == 0) {  // left before the reward step, then opened again
            open(win ? 8 : 5, win ? 6 : 7, /*again=*/true);
            t->run(0.3);
        }
    }
    EXPECT_EQ(coins(), 1234 + coinsShownInAll);
    EXPECT_EQ(diamonds(), 56 + diamondsShownInAll);
}

// Until `holds`, a frame at a time; false after `limit` seconds.
bool until(Engine& e, const std::function<bool()>& holds, double limit) {
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // limit counts seconds of the game's clock, not of real time.
    for (const double end = e.clock().now + limit; !holds(); e.step(kFixedStep))
        if (e.clock().now > end) return false;
    return true;
}

TEST_F(Results, WholeContestsFromTheVersusIntroPayWhatTheirResultsScreensShow) {
    e().prefs().setString(StoredKeys::SoundState, "on");
    record().RandomChar = "Opponent_4";
    record().RandomName = "Name3";
    long long coinsShownInAll = 0, diamondsShownInAll = 0;
    for (int contest = 1; contest <= 3; ++contest) {
        SCOPED_TRACE(contest);
        record().Theme_Selection = "Wedding";
        ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
        ASSERT_TRUE(until(
            e(), [&] { return e().scenes().current() == "DressUpScene"; }, 10));
        // Gives the dress-up scene time to settle after the versus intro before the first button
        // is tapped.
        t->run(2.3);
        for (const char* button : {"WeddingDress_3", "PreviewBtn"}) {
            ASSERT_EQ(tapThroughInput(e(), button), "");
            t->run(1.5);
        }
        ASSERT_EQ(tapThroughInput(e(), "SubmitBtn"), "");
        ASSERT_TRUE(until(
            e(), [&] { return e().find("NextBtn") != nullptr; }, 60))
            << "no next button";
        t->run(0.5);
        ASSERT_EQ(tapThroughInput(e(), "NextBtn"), "");
        ASSERT_TRUE(until(
            e(), [&] { return e().scenes().current() == "ScreenShotScene"; }, 10));
        t->run(kButtonsShownAt + 0.1);
        // The number has to go up by exactly one per contest, since the paid mark is stored under
        // it: the third round expects 3 here and a mark of its own.
        EXPECT_EQ(e().prefs().getInt(StoredKeys::ContestNo), contest);
        EXPECT_EQ(e().prefs().getInt(StoredKeys::rewardPaidKey(contest)), 1);
        // The judges' scores are drawn during play, so the winner has to be read from the record.
        // The two reward ranges don't overlap: 600 coins can only belong to a win and 320 only to
        // a loss.
        const bool won = record().Char1_Score > record().Char2_Score;
        EXPECT_GE(coinsShown(), won ? 550 : 300);
        EXPECT_LE(coinsShown(), won ? 649 : 369);
        coinsShownInAll += coinsShown();
        diamondsShownInAll += diamondsShown();
    }
    // No balance was set beforehand, so the wallet has to equal the sum alone.
    EXPECT_EQ(coins(), coinsShownInAll);
    EXPECT_EQ(diamonds(), diamondsShownInAll);
}

TEST_F(Results, APaidContestStaysPaidAfterARestartAndTheNextOnePays) {
    TempDir dir;
    const auto path = dir / "prefs.db";
    // Kept outside the block so that it outlives the first store. The end of the block closes that
    // store, and opening the path again stands for the restart.
    ContestReward::Reward first;
    {
        auto prefs = SqlitePrefs::open(path);
        ASSERT_TRUE(prefs);
        ContestReward::beginContest(*prefs);
        const auto paid = ContestReward::payOnce(*prefs, {600, 17});
        EXPECT_TRUE(paid.paidNow);
        first = paid.reward;
    }
    auto prefs = SqlitePrefs::open(path);
    ASSERT_TRUE(prefs);
    // Offers other amounts than the first time, so that a wrong payment would show: the wallet
    // would hold 933 coins instead of 600, and the returned reward would not equal the first.
    const auto again = ContestReward::payOnce(*prefs, {333, 6});
    EXPECT_FALSE(again.paidNow);
    EXPECT_EQ(again.reward, first);
    EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), 600);
    EXPECT_EQ(prefs->getInt(StoredKeys::DiamondsTotal), 17);
    // Beginning the next contest is what makes a payment possible again. The same offer now goes
    // through, and 600 + 333 gives 933 coins, 17 + 6 gives 23 diamonds.
    ContestReward::beginContest(*prefs);
    EXPECT_TRUE(ContestReward::payOnce(*prefs, {333, 6}).paidNow);
    EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), 933);
    EXPECT_EQ(prefs->getInt(StoredKeys::DiamondsTotal), 23);
}

// The game itself, twice on one store: the second run opens the results of
// the contest the first run paid.
TEST(ResultsGame, TheScreenOpenedAgainAfterARestartPaysNothing) {
    TempDir dir;
    const auto prefs = dir / "prefs.db";
    const std::string opening =
        "set record Char1_Score = 8\n"
        "set record Char2_Score = 6\n"
        "load scene ScreenShotScene\n";
    // Only the first run sets the contest number. The second has to find 41 in the store, together
    // with its paid mark, or it would prove nothing about a restart.
    auto first = runGameScript(dir.path(),
                               "set pref ContestNo = 41\n" + opening +
                                   "until active Home_Btn within 5\n"
                                   "expect pref ResultPaid_41 == 1\n"
                                   "expect pref CoinsTotal != 0\n",
                               prefs);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto stored = SqlitePrefs::open(prefs);
    ASSERT_TRUE(stored);
    const int coinsPaid = stored->getInt(StoredKeys::CoinsTotal);
    const int diamondsPaid = stored->getInt(StoredKeys::DiamondsTotal);
    // Lets go of the test's own hold on the database before the game opens the same file.
    stored.reset();
    // The wallet was empty before the first run, so a single number serves for the balance, the
    // reward text and the coin bar. A second payment would raise the balance above it.
    auto second =
        runGameScript(dir.path(),
                      opening +
                          "until active Home_Btn within 5\n"
                          "expect pref CoinsTotal == " +
                          std::to_string(coinsPaid) + "\nexpect pref DiamondsTotal == " + std::to_string(diamondsPaid) +
                          "\nexpect text RewardCoin_Text == " + std::to_string(coinsPaid) +
                          "\nexpect text CoinBar_Text == " + std::to_string(coinsPaid) + "\n",
                      prefs);
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

// A whole contest as a player plays it, from the versus intro through the
// results screen (a pack taken there) to the next player selection.
TEST(ResultsGame, AContestPlayedThroughPaysItsRewardOnceAndHomeLeadsToPlayerSelectionWithThePackKept) {
    TempDir dir;
    const auto prefs = dir / "prefs.db";
    const auto run = runGameScript(dir.path(),
                                   "set pref CoinsTotal = 100\n"
                                   "set record Theme_Selection = Wedding\n"
                                   "set record RandomChar = Opponent_5\n"
                                   "set record RandomName = Name2\n"
                                   "load scene VS_Scene\n"
                                   "until scene DressUpScene within 10\n"
                                   "wait 2.5\n"
                                   "tap WeddingDress_3\n"
                                   "wait 1.5\n"
                                   "tap PreviewBtn\n"
                                   "wait 1.5\n"
                                   "tap SubmitBtn\n"
                                   "until active NextBtn within 60\n"
                                   "wait 0.5\n"
                                   "tap NextBtn\n"
                                   "until scene ScreenShotScene within 10\n"
                                   "until active Home_Btn within 5\n"
                                   "expect pref ContestNo == 1\n"
                                   "expect pref ResultPaid_1 == 1\n"
                                   "tap StoreOpenBtn\n"
                                   "wait 0.3\n"
                                   "tap Coins_70000\n"
                                   "tap StoreBack_Btn\n"
                                   "tap Home_Btn\n"
                                   "until scene Loading within 2\n"
                                   "expect record SceneChange == PlayerScene\n"
                                   "until scene PlayerSelection within 10\n",
                                   prefs);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto stored = SqlitePrefs::open(prefs);
    ASSERT_TRUE(stored);
    // The reward is random within its range, so the amount is taken from the store and then used
    // to work out the balance.
    const int coinsPaid = stored->getInt(StoredKeys::LastRewardCoins);
    EXPECT_TRUE((coinsPaid >= 550 && coinsPaid <= 649) || (coinsPaid >= 300 && coinsPaid <= 369))
        << coinsPaid;
    // Start, reward and store pack together: a reward of 600 would make 70700. Paying again on the
    // way home, or losing the pack, would break the sum.
    EXPECT_EQ(stored->getInt(StoredKeys::CoinsTotal), 100 + coinsPaid + 70000);
    // Diamonds start from nothing and the coin pack adds none, so the balance is the reward alone.
    EXPECT_EQ(stored->getInt(StoredKeys::DiamondsTotal), stored->getInt(StoredKeys::LastRewardDiamonds));
}

}  // namespace
