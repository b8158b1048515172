// A process that buys and is rewarded in turn is killed at arbitrary moments,
// a thousand times; after every reopen each step is whole: the balances are
// exactly those of the steps whose mark (a bought flag, a reward's paid mark)
// is set, the marks run without a gap, and the step in flight at the kill
// happened whole or not at all.
#include "engine/prefs.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "support/kill_rounds.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

using engine::SqlitePrefs;

// Every reopen checks every step from the first, so the kills come in series,
// each on a store of its own, which keeps a reopen (and a kill) cheap: a few
// milliseconds, some more under the sanitizers.
constexpr int kSeries = 10;
constexpr int kKillsPerSeries = 100;
constexpr int kMaxAcksBeforeKill = 12;
constexpr int kStartingCoins = 1'000'000;
constexpr int kPrice = 7;
constexpr int kRewardCoins = 11, kRewardDiamonds = 1;

// Odd steps buy an item, even steps take a reward.
bool isPurchase(int step) { return step % 2 == 1; }
std::string item(int step) { return "Bag_" + std::to_string(step); }
std::string rewardMark(int step) { return "ResultPaid_" + std::to_string(step); }

bool marked(const Wallet& wallet, const engine::Prefs& prefs, int step) {
    return isPurchase(step) ? wallet.isBought(item(step)) : prefs.getInt(rewardMark(step)) != 0;
}

int coinsAfter(int steps) {
    const int purchases = (steps + 1) / 2, rewards = steps / 2;
    return kStartingCoins - purchases * kPrice + rewards * kRewardCoins;
}

[[noreturn]] void spendAndEarnForEver(const std::filesystem::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    Wallet wallet(*prefs);
    int step = 1;
    while (marked(wallet, *prefs, step)) ++step;
    for (;; ++step) {
        const bool done = isPurchase(step) ? wallet.buyItem(item(step), {Currency::Coins, kPrice})
                                           : wallet.payRewardOnce(rewardMark(step), kRewardCoins, kRewardDiamonds);
        if (!done) _exit(4);
        if (write(ackFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(3);
    }
}

TEST(MoneyCrashSafety, AKilledPurchaseOrRewardIsEitherWholeOrNotThere) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    for (int series = 0; series < kSeries && !HasFailure(); ++series) {
        SCOPED_TRACE("series " + std::to_string(series));
        const auto file = dir.path() / ("prefs-" + std::to_string(series) + ".db");
        SqlitePrefs::open(file)->setInt(StoredKeys::CoinsTotal, kStartingCoins);

        const int steps = testing_support::killRepeatedly(
            kKillsPerSeries, kMaxAcksBeforeKill, 20261224 + series,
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
        EXPECT_GT(steps, kKillsPerSeries) << "the process barely ran; the kills proved little";
    }
}

}  // namespace
