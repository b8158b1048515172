#pragma once
// Put on a coin or diamond bar: keeps the label at the bar's child 1 showing
// the stored total (see walletLabel), from the start of the scene and after every change by
// anyone (a purchase, a pack, a reward, a script). No screen code writes a
// wallet label or reads the total for it.
//
// Scene file: { "type": "WalletBar", "currency": "Coins" }   (or "Diamonds")
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/prefs.h"
#include "state/wallet.h"

namespace engine {
template <class C> class Binder;
}

const std::vector<std::pair<std::string_view, Currency>>& enumEntries(Currency*);

// What a bar shows for a total, short enough for one line in the smallest
// bar at any total a wallet holds: up to 99,999 in full, then at most three
// figures with K, M or B, cut rather than rounded up ("100K", "1.2M",
// "123M", "2.1B").
std::string walletLabel(int total);

class WalletBar : public engine::Component {
public:
    Currency currency = Currency::Coins;

    void start() override;
    void onDestroy() override;

    static void describe(engine::Binder<WalletBar>& b);

private:
    void show(int total);

    engine::Prefs::Watch watch_;
};
