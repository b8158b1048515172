// A process buying items one after another is killed at arbitrary moments;
// after every reopen each purchase is whole: the balance paid for exactly the
// items whose bought flag is set, and the flags run without a gap.
#include "platform/prefs.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <sys/wait.h>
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

[[noreturn]] void runBuyer(const std::filesystem::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    Wallet wallet(*prefs);
    for (int n = boughtByBalance(wallet.coins()) + 1;; ++n) {
        if (!wallet.buyItem(item(n), {Currency::Coins, kPrice})) _exit(4);
        if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

bool readAck(int fd, int& value) {
    char* into = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, into + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(PurchaseCrashSafety, AKilledPurchaseIsEitherWholeOrNotThere) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const auto file = dir.path() / "prefs.db";
    SqlitePrefs::open(file)->setInt(StoredKeys::CoinsTotal, kStartingCoins);
    std::mt19937 rng(20261224);
    int acknowledged = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runBuyer(file, fds[1]);
        }
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(0, kMaxAcksBeforeKill)(rng);
        int value = 0;
        for (int received = 0; received < killAfter && readAck(fds[0], value); ++received) acknowledged = value;
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        while (readAck(fds[0], value)) acknowledged = value;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped by itself with status " << status;

        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        Wallet wallet(*prefs);
        const int balance = wallet.coins();
        ASSERT_EQ((kStartingCoins - balance) % kPrice, 0) << "a balance between two purchases: " << balance;
        const int paidFor = boughtByBalance(balance);
        // The purchase in flight at the kill either happened whole or not at all.
        ASSERT_GE(paidFor, acknowledged);
        ASSERT_LE(paidFor, acknowledged + 1);
        for (int n = 1; n <= paidFor; ++n) ASSERT_TRUE(wallet.isBought(item(n))) << item(n) << " was paid for";
        for (int n = paidFor + 1; n <= paidFor + 2; ++n)
            ASSERT_FALSE(wallet.isBought(item(n))) << item(n) << " is free";
        for (const std::string& line : log.take()) ASSERT_EQ(line.find("not a usable"), std::string::npos) << line;
        acknowledged = paidFor;
    }
    EXPECT_GT(acknowledged, kKills) << "the buyer barely ran; the kills proved little";
}

}  // namespace
