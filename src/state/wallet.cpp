#include "state/wallet.h"

#include "platform/log.h"
#include "state/stored_keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

int Wallet::coins() const { return prefs_.getInt(StoredKeys::CoinsTotal); }
int Wallet::diamonds() const { return prefs_.getInt(StoredKeys::DiamondsTotal); }

bool Wallet::creditCoins(int n) { return credit(StoredKeys::CoinsTotal, "coin", n); }
bool Wallet::creditDiamonds(int n) { return credit(StoredKeys::DiamondsTotal, "diamond", n); }

bool Wallet::trySpendCoins(int price) { return trySpend(StoredKeys::CoinsTotal, "coin", price); }
bool Wallet::trySpendDiamonds(int price) { return trySpend(StoredKeys::DiamondsTotal, "diamond", price); }

// A plain 32-bit add would wrap a full wallet to a large negative balance, so
// a credit past the largest total stops at it instead.
bool Wallet::credit(std::string_view key, std::string_view what, int n) {
    if (n < 0) {
        engine::Log::write("wallet: refused a negative " + std::string(what) + " credit of " + std::to_string(n));
        return false;
    }
    const std::int64_t total = std::int64_t{prefs_.getInt(key)} + n;
    prefs_.setInt(key, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    return true;
}

bool Wallet::trySpend(std::string_view key, std::string_view what, int price) {
    if (price < 0) {
        engine::Log::write("wallet: refused a negative " + std::string(what) + " price of " + std::to_string(price));
        return false;
    }
    const int balance = prefs_.getInt(key);
    if (balance < price) return false;
    prefs_.setInt(key, balance - price);
    return true;
}
