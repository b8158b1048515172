#pragma once
// The player's coins and diamonds, kept in the stored preferences so every
// change is on disk before the screen shows it.
#include "platform/prefs.h"

#include <string_view>

class Wallet {
public:
    explicit Wallet(engine::Prefs& prefs) : prefs_(prefs) {}

    int coins() const;
    int diamonds() const;

    // Adds n; a negative amount is refused with a log line and gives false.
    bool creditCoins(int n);
    bool creditDiamonds(int n);

    // Debits price only when the balance holds it; false leaves the balance as it was.
    bool trySpendCoins(int price);
    bool trySpendDiamonds(int price);

private:
    bool credit(std::string_view key, std::string_view what, int n);
    bool trySpend(std::string_view key, std::string_view what, int price);

    engine::Prefs& prefs_;
};
