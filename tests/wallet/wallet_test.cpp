// The wallet over the stored totals: credits, debits, the limits of a 32-bit
// total, and refusals that leave the balance as it was.
#include "state/wallet.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {
using engine::MemoryPrefs;

// Runs the wallet on in-memory stores and checks both what a call returns and what it leaves
// stored. The two table tests build a new store for each row, and the credit and debit table runs
// once per currency through pointers to the wallet's methods. The other tests follow one store
// through a sequence of calls, so their expected balances build on the steps before. Log lines are
// captured where a refusal or an unusable total should be reported, or should stay silent.
enum class Op { Credit, Spend };

struct WalletCase {
    const char* name;
    int start;
    Op op;
    int amount;
    // This is the call's return value, not a promise that the whole amount fitted: crediting 11 to
    // INT_MAX - 10 is accepted although only 10 are added.
    bool accepted;
    int after;
};

// The rows sit on the edges: zero is accepted both ways, a negative amount is refused both ways,
// and a sum past INT_MAX stops there, where plain int addition would overflow.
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

// Inside this namespace the struct hides the wallet's global enum of the same name, which is why
// the tests below write ::Currency for the enum.
struct Currency {
    const char* key;
    const char* otherKey;
    // These hold pointers to member functions, so the wallet is passed as the first argument; one
    // loop can then drive either currency.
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
    // The sink keeps a reference to lines and is shared by the whole process, so it must be reset
    // before this test returns. The loop uses EXPECT rather than ASSERT, which would return early
    // and skip the reset.
    engine::Log::setSink([&](std::string_view line) { lines.emplace_back(line); });

    for (const Currency& currency : kCurrencies) {
        for (const WalletCase& c : kCases) {
            SCOPED_TRACE(std::string(currency.key) + ": " + c.name);
            MemoryPrefs prefs;
            prefs.setInt(currency.key, c.start);
            // The 5 is a marker: a call that touched the wrong currency's total would change it.
            prefs.setInt(currency.otherKey, 5);
            Wallet wallet(prefs);
            // Clearing here leaves only the lines logged by this row's call and the reads after
            // it.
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

struct PurchaseCase {
    const char* name;
    int coins, diamonds;
    bool boughtBefore;
    Price price;
    // The result of this one call. For an item bought before it is false, yet the item's flag
    // stays set, so the checks below combine it with boughtBefore.
    bool bought;
    int coinsAfter, diamondsAfter;
};

// The short rows leave plenty of the other currency, which shows that one never covers for the
// other: 149 coins and 500 diamonds do not buy an item priced at 150 coins.
const PurchaseCase kPurchases[] = {
    {"coins, balance holds the price", 300, 5, false, {::Currency::Coins, 150}, true, 150, 5},
    {"coins, balance equals the price", 150, 5, false, {::Currency::Coins, 150}, true, 0, 5},
    {"coins, one short", 149, 500, false, {::Currency::Coins, 150}, false, 149, 500},
    {"diamonds come from the diamond total", 300, 20, false, {::Currency::Diamonds, 15}, true, 300, 5},
    {"diamonds, short although coins would do", 300, 14, false, {::Currency::Diamonds, 15}, false, 300, 14},
    {"an item already bought is not paid again", 300, 5, true, {::Currency::Coins, 150}, false, 300, 5},
    {"a negative price is refused", 300, 5, false, {::Currency::Coins, -1}, false, 300, 5},
};

TEST(Wallet, BuyingDebitsAndFlagsTheItemTogetherOrChangesNothing) {
    testing_support::LogCapture log;
    for (const PurchaseCase& c : kPurchases) {
        SCOPED_TRACE(c.name);
        MemoryPrefs prefs;
        prefs.setInt("CoinsTotal", c.coins);
        prefs.setInt("DiamondsTotal", c.diamonds);
        // The flag is written straight to the store, so the wallet has to find a purchase that it
        // did not make itself.
        if (c.boughtBefore) prefs.setInt("Shoes_7_buy", 1);
        Wallet wallet(prefs);
        EXPECT_EQ(wallet.buyItem("Shoes_7", c.price), c.bought);
        EXPECT_EQ(prefs.getInt("CoinsTotal"), c.coinsAfter);
        EXPECT_EQ(prefs.getInt("DiamondsTotal"), c.diamondsAfter);
        EXPECT_EQ(prefs.getInt("Shoes_7_buy"), c.bought || c.boughtBefore ? 1 : 0);
        EXPECT_EQ(wallet.isBought("Shoes_7"), c.bought || c.boughtBefore);
    }
}

// Counts the writes that reach the store.
class CountingPrefs final : public engine::Prefs {
public:
    int getInt(std::string_view key) const override { return store_.getInt(key); }
    std::string getString(std::string_view key) const override { return store_.getString(key); }
    engine::PrefValue lookup(std::string_view key) const override { return store_.lookup(key); }
    void setInt(std::string_view key, int value) override { ++writes, store_.setInt(key, value); }
    void setString(std::string_view key, std::string_view value) override { ++writes, store_.setString(key, value); }
    void setMany(const std::vector<engine::PrefWrite>& w) override { ++writes, store_.setMany(w); }
    // One update counts as one write however many keys its callback changes, and it counts even
    // when the callback turns the change down.
    bool update(const std::function<bool(engine::PrefsChange&)>& change) override {
        return ++writes, store_.update(change);
    }
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override {
        return store_.keysStartingWith(prefix);
    }
    int writes = 0;

private:
    MemoryPrefs store_;
};

TEST(Wallet, APackOfBothCurrenciesIsCreditedInOneWriteOrNotAtAll) {
    CountingPrefs prefs;
    Wallet wallet(prefs);
    EXPECT_TRUE(wallet.creditBoth(500, 20));
    EXPECT_EQ(prefs.writes, 1) << "a crash between two writes would keep the coins and lose the diamonds";
    EXPECT_EQ(wallet.coins(), 500);
    EXPECT_EQ(wallet.diamonds(), 20);
    testing_support::LogCapture log;
    // The coin part alone would be valid; the negative diamond part must stop both. The write
    // count stays at 1, so the refusal comes before any write call reaches the store.
    EXPECT_FALSE(wallet.creditBoth(500, -1));
    EXPECT_EQ(prefs.writes, 1);
    EXPECT_EQ(wallet.coins(), 500);
    EXPECT_TRUE(log.contains("refused a negative diamond credit"));
}

TEST(Wallet, ARewardIsPaidOnceForItsMark) {
    testing_support::LogCapture log;
    MemoryPrefs prefs;
    prefs.setInt("CoinsTotal", INT_MAX - 5);
    Wallet wallet(prefs);
    // A refused reward must leave its mark unset, or the valid payment under the same mark two
    // lines down would be turned away as already paid.
    EXPECT_FALSE(wallet.payRewardOnce("Paid_1", 100, -1)) << "a negative part refuses the whole reward";
    EXPECT_EQ(prefs.getInt("Paid_1"), 0);
    EXPECT_TRUE(wallet.payRewardOnce("Paid_1", 100, 3));
    EXPECT_EQ(wallet.coins(), INT_MAX) << "saturates like every credit";
    EXPECT_EQ(wallet.diamonds(), 3);
    EXPECT_FALSE(wallet.payRewardOnce("Paid_1", 100, 3));
    EXPECT_EQ(wallet.diamonds(), 3);
    // A new mark pays again, and a part of zero is allowed: the diamonds go from 3 to 5 while the
    // coins stay full.
    EXPECT_TRUE(wallet.payRewardOnce("Paid_2", 0, 2));
    EXPECT_EQ(wallet.diamonds(), 5);
}

TEST(Wallet, ListenersHearEveryChangeOfTheirTotalWhoeverMadeIt) {
    MemoryPrefs prefs;
    Wallet wallet(prefs);
    std::vector<int> coins, diamonds;
    const auto coinWatch = wallet.watch(::Currency::Coins, [&](int total) { coins.push_back(total); });
    const auto diamondWatch = wallet.watch(::Currency::Diamonds, [&](int total) { diamonds.push_back(total); });
    wallet.credit(::Currency::Coins, 500);
    wallet.buyItem("Hair_2", {::Currency::Coins, 200});
    wallet.payRewardOnce("Paid", 10, 4);
    prefs.setInt("CoinsTotal", 7);  // a script's "set pref"
    wallet.buyItem("Hair_5", {::Currency::Coins, 1000});
    // Watching does not report the starting total. The coins then go 0 + 500, - 200, + 10, and to
    // 7 by the direct write; the refused purchase at 1000 adds no entry.
    EXPECT_EQ(coins, (std::vector<int>{500, 300, 310, 7}));
    EXPECT_EQ(diamonds, (std::vector<int>{4}));
}

// A stored file may hold a total that is no balance: a text, or below zero.
// It counts as 0, said once, and the next credit stores a real balance; the
// watchers see 0 too, never the raw value.
TEST(Wallet, AStoredTotalThatIsNoBalanceCountsAsZeroUntilTheNextCredit) {
    testing_support::LogCapture log;
    MemoryPrefs prefs;
    prefs.setString("CoinsTotal", "lots");
    prefs.setInt("DiamondsTotal", -500);
    Wallet wallet(prefs);
    std::vector<int> seen;
    const auto coinWatch = wallet.watch(::Currency::Coins, [&](int total) { seen.push_back(total); });
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_EQ(wallet.diamonds(), 0);
    // With -500 counted as 0, even a price of 1 is too much.
    EXPECT_FALSE(wallet.trySpendDiamonds(1));
    // The second read of the same bad total must not log again; the counts below expect one line
    // for each currency.
    EXPECT_EQ(wallet.coins(), 0);
    EXPECT_EQ(log.count("wallet: the stored coin total is the text \"lots\", not a balance; counting it as 0"), 1u);
    EXPECT_EQ(log.count("wallet: the stored diamond total is -500, below zero, not a balance; counting it as 0"), 1u);
    prefs.setString("CoinsTotal", "more");  // a script's "set pref"
    // The single 0 comes from the write of "more": the watcher was not called on registration, and
    // it gets the counted value rather than the text.
    EXPECT_EQ(seen, (std::vector<int>{0}));

    // The credit starts from the counted 0, not from the raw value, so the diamonds below end at 3
    // and not at -497.
    EXPECT_TRUE(wallet.creditCoins(40));
    EXPECT_TRUE(wallet.creditDiamonds(3));
    EXPECT_EQ(prefs.getInt("CoinsTotal"), 40);
    EXPECT_EQ(prefs.getInt("DiamondsTotal"), 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 40}));
    // Two lines in all, so the second unusable text, "more", did not bring a third.
    EXPECT_EQ(log.take().size(), 2u) << "each said once";
}

TEST(Wallet, AVideoUnlockSetsTheItemsOwnFlagOnly) {
    MemoryPrefs prefs;
    Wallet wallet(prefs);
    // A video unlock is stored under the plain item name, a purchase under the name with "_buy"
    // added, so neither flag can be taken for the other.
    wallet.unlockByVideo("Hair_4");
    EXPECT_EQ(prefs.getInt("Hair_4"), 1);
    EXPECT_TRUE(wallet.isVideoUnlocked("Hair_4"));
    EXPECT_FALSE(wallet.isBought("Hair_4")) << "a video unlock is not a purchase";
}

}  // namespace
