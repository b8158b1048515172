// A process buying items one after another is killed at arbitrary moments;
// after every reopen each purchase is whole: the balance paid for exactly the
// items whose bought flag is set, and the flags run without a gap.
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

constexpr int kKills = 50;
constexpr int kMaxAcksBeforeKill = 30;
constexpr int kStartingCoins = 1'000'000;
constexpr int kPrice = 7;

std::string item(int n) { return "Shoes_" + std::to_string(n); }

// Items are bought in order, so the balance tells how many are bought.
int boughtByBalance(int balance) { return (kStartingCoins - balance) / kPrice; }

[[noreturn]] void buyForEver(const std::filesystem::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    Wallet wallet(*prefs);
    for (int n = boughtByBalance(wallet.coins()) + 1;; ++n) {
        if (!wallet.buyItem(item(n), {Currency::Coins, kPrice})) _exit(4);
        if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

TEST(PurchaseCrashSafety, AKilledPurchaseIsEitherWholeOrNotThere) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const auto file = dir.path() / "prefs.db";
    SqlitePrefs::open(file)->setInt(StoredKeys::CoinsTotal, kStartingCoins);

    const int bought = testing_support::killRepeatedly(
        kKills, kMaxAcksBeforeKill, 20261224, [&](int ackFd) { buyForEver(file, ackFd); },
        [&](int acknowledged) {
            auto prefs = SqlitePrefs::open(file);
            EXPECT_TRUE(prefs);
            if (!prefs) return acknowledged;
            Wallet wallet(*prefs);
            const int balance = wallet.coins();
            EXPECT_EQ((kStartingCoins - balance) % kPrice, 0) << "a balance between two purchases: " << balance;
            const int paidFor = boughtByBalance(balance);
            // The purchase in flight at the kill either happened whole or not at all.
            EXPECT_GE(paidFor, acknowledged);
            EXPECT_LE(paidFor, acknowledged + 1);
            for (int n = 1; n <= paidFor; ++n) EXPECT_TRUE(wallet.isBought(item(n))) << item(n) << " was paid for";
            for (int n = paidFor + 1; n <= paidFor + 2; ++n) EXPECT_FALSE(wallet.isBought(item(n))) << item(n);
            for (const std::string& line : log.take()) EXPECT_EQ(line.find("not a usable"), std::string::npos) << line;
            return paidFor;
        });
    EXPECT_GT(bought, kKills) << "the buyer barely ran; the kills proved little";
}

}  // namespace
