#pragma once
// A store panel's fifteen currency packs. Each pack button calls the handler
// named after the pack; the tap credits the pack's coins and diamonds to the
// wallet at once, and the screen's wallet bars (each a WalletBar) follow the
// stored totals. Every screen with a store panel carries one.
#include <array>
#include <string_view>
#include <utility>

#include "engine/binder_fwd.h"
#include "engine/component.h"

class StoreScript : public engine::Component {
public:
    struct Pack {
        std::string_view name;  // the handler, and the pack button's name
        int coins;
        int diamonds;
    };
    static const std::array<Pack, 15>& packs();

    static void describe(engine::Binder<StoreScript>& b);

private:
    void take(const Pack& pack);
    template <std::size_t I> void takePack() { take(packs()[I]); }
    template <std::size_t... I> static void bindPacks(engine::Binder<StoreScript>& b, std::index_sequence<I...>);
};
