#pragma once
// A store panel's currency packs. Each pack button calls TakePack with its
// pack's name; the tap credits the pack's coins and diamonds (the economy's)
// to the wallet at once, and the screen's wallet bars (each a WalletBar)
// follow the stored totals. Every screen with a store panel carries one.
#include <string>

#include "engine/binder_fwd.h"
#include "engine/component.h"

class StoreScript : public engine::Component {
public:
    void TakePack(const std::string& pack);

    static void describe(engine::Binder<StoreScript>& b);
};
