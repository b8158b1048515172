// The wallet over the stored totals: credits, debits, the limits of a 32-bit
// total, and refusals that leave the balance as it was.
#include "state/wallet.h"
#include "platform/log.h"
#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {
using engine::MemoryPrefs;

enum class Op { Credit, Spend };

struct WalletCase {
    const char* name;
    int start;
    Op op;
    int amount;
    bool accepted;
    int after;
};

const WalletCase kCases[] = {
    {"credit to an empty wallet", 0, Op::Credit, 150, true, 150},
    {"credit of nothing", 70, Op::Credit, 0, true, 70},
    {"credit up to the largest total", INT_MAX - 10, Op::Credit, 10, true, INT_MAX},
    {"credit past the largest total stops there", INT_MAX - 10, Op::Credit, 11, true, INT_MAX},
    {"largest credit to a full wallet", INT_MAX, Op::Credit, INT_MAX, true, INT_MAX},
    {"negative credit is refused", 100, Op::Credit, -5, false, 100},
    {"spend the whole balance", 100, Op::Spend, 100, true, 0},
    {"spend part of the balance", 100, Op::Spend, 30, true, 70},
    {"spend one more than the balance", 100, Op::Spend, 101, false, 100},
    {"spend from an empty wallet", 0, Op::Spend, 1, false, 0},
    {"free item from an empty wallet", 0, Op::Spend, 0, true, 0},
    {"spend a full wallet", INT_MAX, Op::Spend, INT_MAX, true, 0},
    {"negative price is refused", 100, Op::Spend, -5, false, 100},
};

struct Currency {
    const char* key;
    const char* otherKey;
    std::function<int(const Wallet&)> balance;
    std::function<bool(Wallet&, int)> credit;
    std::function<bool(Wallet&, int)> spend;
};

const Currency kCurrencies[] = {
    {"CoinsTotal", "DiamondsTotal", &Wallet::coins, &Wallet::creditCoins, &Wallet::trySpendCoins},
    {"DiamondsTotal", "CoinsTotal", &Wallet::diamonds, &Wallet::creditDiamonds, &Wallet::trySpendDiamonds},
};

TEST(Wallet, CreditsAndDebitsFollowTheTable) {
    std::vector<std::string> lines;
    engine::Log::setQuiet(true);
    engine::Log::setSink([&](std::string_view line) { lines.emplace_back(line); });

    for (const Currency& currency : kCurrencies) {
        for (const WalletCase& c : kCases) {
            SCOPED_TRACE(std::string(currency.key) + ": " + c.name);
            MemoryPrefs prefs;
            prefs.setInt(currency.key, c.start);
            prefs.setInt(currency.otherKey, 5);
            Wallet wallet(prefs);
            lines.clear();

            const bool accepted =
                c.op == Op::Credit ? currency.credit(wallet, c.amount) : currency.spend(wallet, c.amount);
            EXPECT_EQ(accepted, c.accepted);
            EXPECT_EQ(currency.balance(wallet), c.after);
            EXPECT_EQ(prefs.getInt(currency.key), c.after);
            EXPECT_EQ(prefs.getInt(currency.otherKey), 5);
            // Only a negative amount is worth a log line: a short balance is the game's normal "no".
            EXPECT_EQ(lines.size(), c.amount < 0 ? 1u : 0u);
        }
    }
    engine::Log::resetSink();
    engine::Log::setQuiet(false);
}

}  // namespace
