/*
 * Formats a wallet total and keeps it on a bar's label. start() shows the stored total and then
 * subscribes to its currency, so later changes reach show() through the callback until onDestroy()
 * drops the watch.
 */
#include "uikit/wallet_bar.h"

#include <string>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"

const std::vector<std::pair<std::string_view, Currency>>& enumEntries(Currency*) {
    static const std::vector<std::pair<std::string_view, Currency>> entries{{"Coins", Currency::Coins},
                                                                            {"Diamonds", Currency::Diamonds}};
    return entries;
}

std::string walletLabel(int total) {
    constexpr int kLongestInFull = 99'999;
    if (total <= kLongestInFull) return std::to_string(total);
    struct Unit {
        int size;
        char letter;
    };
    // Largest first, because the loop takes the first unit that fits; in rising order 5,000,000
    // would read "5000K".
    constexpr Unit kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const Unit& unit : kUnits) {
        if (total < unit.size) continue;
        const int whole = total / unit.size;
        std::string label = std::to_string(whole);
        // Integer division cuts the rest: 1,290,000 leaves 290,000, and 290,000 / 100,000 is 2,
        // giving "1.2M". From 10 units up the tenths are dropped.
        const int tenths = (total % unit.size) / (unit.size / 10);
        if (whole < 10 && tenths > 0) label += "." + std::to_string(tenths);
        return label + unit.letter;
    }
    return std::to_string(total);
}

void WalletBar::describe(engine::Binder<WalletBar>& b) { b.field("currency", &WalletBar::currency); }
REGISTER_COMPONENT(WalletBar)

void WalletBar::start() {
    Wallet wallet(engine().prefs());
    show(wallet.total(currency));
    // The callback holds a handle, not a bare this, so a call after the bar is gone does nothing.
    engine::Handle<WalletBar> self = handleAs<WalletBar>();
    watch_ = wallet.watch(currency, [self](int total) {
        if (self) self->show(total);
    });
}

void WalletBar::onDestroy() { watch_.reset(); }

void WalletBar::show(int total) {
    engine::SceneObject& bar = object();
    if (bar.childCount() < 2 || !bar.child(1).getComponent<engine::Text>()) {
        engine::Log::write("WalletBar: '" + bar.name() + "' has no label at child 1");
        return;
    }
    bar.child(1).component<engine::Text>().text = walletLabel(total);
}
