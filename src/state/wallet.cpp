/*
 * Keeps the coin and diamond totals as stored numbers and changes them inside the store's update
 * callback. A change reads the balance through the PrefsChange it is given, works out the new
 * total and sets it there, together with any flag that belongs to it. Reads inside a change use
 * balanceIn and those outside use balanceOf; both end in balanceFrom, the one place that decides
 * what counts as a balance.
 */
#include "state/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "engine/log.h"
#include "state/stored_keys.h"

namespace {

std::string_view nameOf(Currency currency) { return currency == Currency::Coins ? "coin" : "diamond"; }

// A plain 32-bit add would wrap a full wallet to a large negative balance.
int saturatedSum(int total, int n) {
    // The sum is made in 64 bits and then capped: 2147483600 + 100 is stored as 2147483647. No
    // lower limit is needed, because balanceFrom never gives a negative total and callers refuse a
    // negative n.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + n, std::numeric_limits<int>::max()));
}

// True means refused, so callers give up on true. Zero is accepted.
bool refuseNegative(int amount, Currency currency, std::string_view what) {
    if (amount >= 0) return false;
    engine::Log::write("wallet: refused a negative " + std::string(nameOf(currency)) + " " + std::string(what) +
                       " of " + std::to_string(amount));
    return true;
}

// A stored total as a balance. A total the file holds as a text, or below
// zero, is no balance: it counts as 0 (said once a run) until the next
// credit or reward stores a real one.
int balanceFrom(const engine::PrefValue& stored, Currency currency) {
    const int* number = std::get_if<int>(&stored);
    if (number && *number >= 0) return *number;
    // One flag per currency for the whole process, shared by all Wallet objects.
    static bool said[2] = {false, false};
    bool& once = said[currency == Currency::Coins ? 0 : 1];
    // The test for a total never written comes first, so a new player's empty wallet neither logs
    // nor uses up the one message. The exchange reads and sets the flag in one step.
    if (!std::holds_alternative<std::monostate>(stored) && !std::exchange(once, true)) {
        const std::string what = number ? std::to_string(*number) + ", below zero"
                                        : "the text \"" + engine::printable(std::get<std::string>(stored), 40) + "\"";
        engine::Log::write("wallet: the stored " + std::string(nameOf(currency)) + " total is " + what +
                           ", not a balance; counting it as 0");
    }
    return 0;
}

int balanceOf(const engine::Prefs& prefs, Currency currency) {
    return balanceFrom(prefs.lookup(Wallet::keyOf(currency)), currency);
}

int balanceIn(const engine::PrefsChange& change, Currency currency) {
    return balanceFrom(change.lookup(Wallet::keyOf(currency)), currency);
}

// Adds to a total inside a change, so the sum is of the stored value.
void add(engine::PrefsChange& change, Currency currency, int n) {
    // An unusable total is replaced here: with -5 stored, a credit of 10 stores 10.
    change.set(Wallet::keyOf(currency), saturatedSum(balanceIn(change, currency), n));
}

}  // namespace

std::string_view Wallet::keyOf(Currency currency) {
    return currency == Currency::Coins ? StoredKeys::CoinsTotal : StoredKeys::DiamondsTotal;
}

int Wallet::total(Currency currency) const { return balanceOf(prefs_, currency); }

bool Wallet::credit(Currency currency, int n) {
    if (refuseNegative(n, currency, "credit")) return false;
    return prefs_.update([&](engine::PrefsChange& change) {
        add(change, currency, n);
        return true;
    });
}

bool Wallet::creditBoth(int coinsAdded, int diamondsAdded) {
    if (refuseNegative(coinsAdded, Currency::Coins, "credit") ||
        refuseNegative(diamondsAdded, Currency::Diamonds, "credit"))
        return false;
    // Both totals are set in one change; two separate credits could be cut apart by a crash.
    return prefs_.update([&](engine::PrefsChange& change) {
        add(change, Currency::Coins, coinsAdded);
        add(change, Currency::Diamonds, diamondsAdded);
        return true;
    });
}

bool Wallet::trySpend(Currency currency, int price) {
    if (refuseNegative(price, currency, "price")) return false;
    return prefs_.update([&](engine::PrefsChange& change) {
        // Read inside the change, so the test and the debit use the same number. A price equal to
        // the balance passes and leaves 0.
        const int balance = balanceIn(change, currency);
        if (balance < price) return false;
        change.set(keyOf(currency), balance - price);
        return true;
    });
}

bool Wallet::buyItem(std::string_view buttonName, Price price) {
    if (refuseNegative(price.amount, price.currency, "price")) return false;
    const std::string flag = StoredKeys::buyKey(buttonName);
    return prefs_.update([&](engine::PrefsChange& change) {
        // Tested before the balance, so a second purchase gives false whatever the price, even 0.
        // Only the value 1 counts as bought, as in isBought.
        if (change.getInt(flag) == 1) return false;
        const int balance = balanceIn(change, price.currency);
        if (balance < price.amount) return false;
        change.set(keyOf(price.currency), balance - price.amount);
        // Must stay in the same change as the debit, or a crash between the two could take the
        // money without giving the item.
        change.set(flag, 1);
        return true;
    });
}

bool Wallet::isBought(std::string_view buttonName) const { return prefs_.getInt(StoredKeys::buyKey(buttonName)) == 1; }

bool Wallet::payRewardOnce(std::string_view paidMarkKey, int coinsPaid, int diamondsPaid) {
    if (refuseNegative(coinsPaid, Currency::Coins, "reward") ||
        refuseNegative(diamondsPaid, Currency::Diamonds, "reward"))
        return false;
    return prefs_.update(
        [&](engine::PrefsChange& change) { return payRewardIn(change, paidMarkKey, coinsPaid, diamondsPaid); });
}

bool Wallet::payRewardIn(engine::PrefsChange& change, std::string_view paidMarkKey, int coinsPaid, int diamondsPaid) {
    // Tests the amounts itself because a caller may come here directly with its own open change;
    // unlike payRewardOnce it logs nothing. Any mark other than 0 counts as paid. All tests come
    // before the first set, so false leaves the change as it was given.
    if (coinsPaid < 0 || diamondsPaid < 0 || change.getInt(paidMarkKey) != 0) return false;
    add(change, Currency::Coins, coinsPaid);
    add(change, Currency::Diamonds, diamondsPaid);
    change.set(paidMarkKey, 1);
    return true;
}
// Touches no balance and sets a different key from the bought flag ("Shoes_7", not "Shoes_7_buy"),
// so isBought stays false for an item unlocked this way.
void Wallet::unlockByVideo(std::string_view buttonName) { prefs_.setInt(StoredKeys::videoUnlockKey(buttonName), 1); }

bool Wallet::isVideoUnlocked(std::string_view buttonName) const {
    return prefs_.getInt(StoredKeys::videoUnlockKey(buttonName)) == 1;
}

engine::Prefs::Watch Wallet::watch(Currency currency, std::function<void(int)> onChange) const {
    // The callback captures the store and not this, so the watch may outlive the Wallet that made
    // it, though not the store. It reads the total afresh through balanceOf, so onChange gets 0
    // for an unusable one.
    engine::Prefs& prefs = prefs_;
    return prefs.watch(keyOf(currency),
                       [&prefs, currency, onChange = std::move(onChange)] { onChange(balanceOf(prefs, currency)); });
}
