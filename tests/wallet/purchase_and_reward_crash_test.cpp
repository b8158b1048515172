// A process that buys and is rewarded in turn is killed at arbitrary moments,
// a thousand times; after every reopen each step is whole: the balances are
// exactly those of the steps whose mark (a bought flag, a reward's paid mark)
// is set, the marks run without a gap, and the step in flight at the kill
// happened whole or not at all.
#include "engine/prefs.h"
#include "state/contest_reward.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "support/kill_rounds.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::SqlitePrefs;

// Every reopen checks every step from the first, so the kills come in series,
// each on a store of its own, which keeps a reopen (and a kill) cheap: a few
// milliseconds, some more under the sanitizers.
constexpr int kPurchaseAndRewardSeries = 10;
constexpr int kPurchaseAndRewardKillsPerSeries = 100;
constexpr int kPurchaseAndRewardMostAcks = 12;
constexpr int kRewardRunCoins = 1'000'000;
constexpr int kRewardRunPrice = 7;
constexpr int kRewardCoins = 11, kRewardDiamonds = 1;

// Odd steps buy an item, even steps take a reward.
bool isPurchase(int step) { return step % 2 == 1; }
std::string rewardRunItem(int step) { return "Bag_" + std::to_string(step); }
std::string rewardMark(int step) { return "ResultPaid_" + std::to_string(step); }

bool marked(const Wallet& wallet, const engine::Prefs& prefs, int step) {
    return isPurchase(step) ? wallet.isBought(rewardRunItem(step)) : prefs.getInt(rewardMark(step)) != 0;
}

int coinsAfter(int steps) {
    const int purchases = (steps + 1) / 2, rewards = steps / 2;
    return kRewardRunCoins - purchases * kRewardRunPrice + rewards * kRewardCoins;
}

[[noreturn]] void spendAndEarnForEver(const std::filesystem::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    Wallet wallet(*prefs);
    int step = 1;
    while (marked(wallet, *prefs, step)) ++step;
    for (;; ++step) {
        const bool done = isPurchase(step) ? wallet.buyItem(rewardRunItem(step), {Currency::Coins, kRewardRunPrice})
                                           : wallet.payRewardOnce(rewardMark(step), kRewardCoins, kRewardDiamonds);
        if (!done) _exit(4);
        if (write(ackFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(3);
    }
}

TEST(MoneyCrashSafety, AKilledPurchaseOrRewardIsEitherWholeOrNotThere) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    for (int series = 0; series < kPurchaseAndRewardSeries && !HasFailure(); ++series) {
        SCOPED_TRACE("series " + std::to_string(series));
        const auto file = dir.path() / ("prefs-" + std::to_string(series) + ".db");
        SqlitePrefs::open(file)->setInt(StoredKeys::CoinsTotal, kRewardRunCoins);

        const int steps = testing_support::killRepeatedly(
            kPurchaseAndRewardKillsPerSeries, kPurchaseAndRewardMostAcks, 20261224 + series,
            [&](int ackFd) { spendAndEarnForEver(file, ackFd); },
            [&](int acknowledged) {
                auto prefs = SqlitePrefs::open(file);
                EXPECT_TRUE(prefs);
                if (!prefs) return acknowledged;
                Wallet wallet(*prefs);
                int done = 0;
                while (marked(wallet, *prefs, done + 1)) ++done;
                EXPECT_GE(done, acknowledged);
                EXPECT_LE(done, acknowledged + 1) << "only the step in flight may have landed unacknowledged";
                for (int step = done + 2; step <= done + 3; ++step) EXPECT_FALSE(marked(wallet, *prefs, step)) << step;
                EXPECT_EQ(wallet.coins(), coinsAfter(done)) << "money without its step, or a step without its money";
                EXPECT_EQ(wallet.diamonds(), done / 2 * kRewardDiamonds);
                for (const std::string& line : log.take())
                    EXPECT_EQ(line.find("not a usable"), std::string::npos) << line;
                return done;
            });
        EXPECT_GT(steps, kPurchaseAndRewardKillsPerSeries) << "the process barely ran; the kills proved little";
    }
}

// The results screen's commits one by one: the contest is numbered, its
// reward paid; a process that dies right after any commit (it kills itself
// there, so every commit is hit) or at any other moment leaves each contest
// paid whole or not at all, and an unpaid contest is paid on the next visit.
constexpr int kRewardRounds = 60;
constexpr int kContestDiamonds = 17;
// Each contest pays its own amount, so the amounts shown again tell which contest paid them.
int contestCoins(int contest) { return 600 + contest % 50; }

// Forwards to the store and dies by SIGKILL right after its `dieAfter`th commit.
class DiesAfterCommit final : public engine::Prefs {
public:
    DiesAfterCommit(engine::Prefs& store, int dieAfter) : store_(store), left_(dieAfter) {}
    int getInt(std::string_view key) const override { return store_.getInt(key); }
    std::string getString(std::string_view key) const override { return store_.getString(key); }
    engine::PrefValue lookup(std::string_view key) const override { return store_.lookup(key); }
    void setInt(std::string_view key, int value) override { store_.setInt(key, value), committed(); }
    void setString(std::string_view key, std::string_view value) override { store_.setString(key, value), committed(); }
    void setMany(const std::vector<engine::PrefWrite>& writes) override { store_.setMany(writes), committed(); }
    bool update(const std::function<bool(engine::PrefsChange&)>& change) override {
        const bool done = store_.update(change);
        committed();
        return done;
    }
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override {
        return store_.keysStartingWith(prefix);
    }

private:
    void committed() {
        if (--left_ == 0) raise(SIGKILL);
    }
    engine::Prefs& store_;
    int left_;
};

[[noreturn]] void playContestsForEver(const std::filesystem::path& file, int dieAfter, int ackFd) {
    auto opened = SqlitePrefs::open(file);
    if (!opened) _exit(2);
    DiesAfterCommit prefs(*opened, dieAfter);
    for (;;) {
        // A visit after a restart finds the last contest unpaid: it is paid now.
        if (prefs.getInt(StoredKeys::ContestNo) == 0 ||
            prefs.getInt(StoredKeys::rewardPaidKey(prefs.getInt(StoredKeys::ContestNo))) != 0)
            ContestReward::beginContest(prefs);
        const int contest = prefs.getInt(StoredKeys::ContestNo);
        ContestReward::payOnce(prefs, {contestCoins(contest), kContestDiamonds});
        if (write(ackFd, &contest, sizeof contest) != static_cast<ssize_t>(sizeof contest)) _exit(3);
    }
}

TEST(MoneyCrashSafety, AContestKilledAfterAnyCommitIsPaidWholeOnceOrOnTheNextVisit) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const auto file = dir.path() / "prefs.db";
    int round = 0;
    const int last = testing_support::killRepeatedly(
        kRewardRounds, 4, 20270102, [&](int ackFd) { playContestsForEver(file, 1 + round % 5, ackFd); },
        [&](int acknowledged) {
            ++round;
            auto prefs = SqlitePrefs::open(file);
            EXPECT_TRUE(prefs);
            if (!prefs) return acknowledged;
            const int contest = prefs->getInt(StoredKeys::ContestNo);
            EXPECT_GE(contest, acknowledged);
            int paid = 0, coins = 0, lastPaid = 0;
            for (int n = 1; n <= contest; ++n) {
                const bool isPaid = prefs->getInt(StoredKeys::rewardPaidKey(n)) != 0;
                EXPECT_TRUE(isPaid || n == contest) << "contest " << n << " of " << contest << " was never paid";
                if (isPaid) ++paid, coins += contestCoins(n), lastPaid = n;
            }
            EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), coins) << "paid twice, or in part";
            EXPECT_EQ(prefs->getInt(StoredKeys::DiamondsTotal), paid * kContestDiamonds);
            EXPECT_EQ(prefs->getInt(StoredKeys::LastRewardCoins), lastPaid ? contestCoins(lastPaid) : 0)
                << "the amounts shown again are not those of the last paid contest";
            return contest;
        });
    EXPECT_GT(last, kRewardRounds / 2) << "the contests barely ran; the kills proved little";
}

}  // namespace
