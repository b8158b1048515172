#pragma once
// The player's coins and diamonds, kept in the stored preferences. Every
// money path goes through here: a debit or credit is committed in one
// transaction together with what it pays for (a bought flag, a reward's paid
// mark), so a crash can never leave money gone without the item or a reward
// paid twice.
//
// Every change is worked out from the stored total inside the store's write
// transaction, never from a copy read earlier, so no other writer's coins are
// lost. The balance is always the stored total, never a number read off a label.
// A screen shows it with a `WalletBar` (uikit/wallet_bar.h) on each bar, which
// follows every change through `watch`.
//
//   Wallet wallet(engine().prefs());
//   if (wallet.buyItem("Shoes_7", {Currency::Coins, 150})) ...   // debited and flagged together
//   wallet.payRewardOnce("ResultPaid_12", 100, 5);                // false: already paid
//   wallet.credit(Currency::Diamonds, 50);                        // one currency
//   wallet.creditBoth(500, 20);                                   // a pack or a flash deal: one write
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs.h"

enum class Currency { Coins, Diamonds };

struct Price {
    Currency currency = Currency::Coins;
    int amount = 0;
};

class Wallet {
public:
    explicit Wallet(engine::Prefs& prefs) : prefs_(prefs) {}

    int total(Currency currency) const;
    int coins() const { return total(Currency::Coins); }
    int diamonds() const { return total(Currency::Diamonds); }

    // Adds n; a negative amount is refused with a log line and gives false.
    // A credit past the largest total stops at it.
    bool credit(Currency currency, int n);
    bool creditCoins(int n) { return credit(Currency::Coins, n); }
    bool creditDiamonds(int n) { return credit(Currency::Diamonds, n); }
    // Credits coins and diamonds in one write, so a crash leaves both or
    // neither; false, with no credit, when either amount is negative.
    bool creditBoth(int coins, int diamonds);

    // Debits price only when the balance holds it; false leaves the balance as it was.
    bool trySpend(Currency currency, int price);
    bool trySpendCoins(int price) { return trySpend(Currency::Coins, price); }
    bool trySpendDiamonds(int price) { return trySpend(Currency::Diamonds, price); }

    // Debits the price and sets the item button's bought flag in one write.
    // False, with nothing changed, when the balance is short, the price is
    // negative or the item is bought already (so it is never paid twice).
    bool buyItem(std::string_view buttonName, Price price);
    bool isBought(std::string_view buttonName) const;

    // Credits both amounts and sets the mark in one write; false, with no
    // credit, when the mark is set already or an amount is negative.
    bool payRewardOnce(std::string_view paidMarkKey, int coins, int diamonds);
    // The same inside a change that writes more with it (a contest's reward
    // and the amounts the results screen shows again).
    static bool payRewardIn(engine::PrefsChange& change, std::string_view paidMarkKey, int coins, int diamonds);

    // The rewarded video of an item was watched: its video-unlock flag.
    void unlockByVideo(std::string_view buttonName);
    bool isVideoUnlocked(std::string_view buttonName) const;

    // Calls onChange(total) after every write of that total, by anyone.
    [[nodiscard]] engine::Prefs::Watch watch(Currency currency, std::function<void(int total)> onChange) const;

    static std::string_view keyOf(Currency currency);

private:
    engine::Prefs& prefs_;
};
