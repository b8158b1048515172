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

void WalletBar::describe(engine::Binder<WalletBar>& b) { b.field("currency", &WalletBar::currency); }
REGISTER_COMPONENT(WalletBar)

void WalletBar::start() {
    Wallet wallet(engine().prefs());
    show(wallet.total(currency));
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
    bar.child(1).component<engine::Text>().text = std::to_string(total);
}
