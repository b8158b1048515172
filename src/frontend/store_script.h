#pragma once
// A store panel's fifteen currency packs. Each pack button calls the handler
// named after the pack; the tap credits the pack's coins and diamonds to the
// wallet at once and rewrites the screen's wallet bars from the stored totals.
// Every screen with a store panel carries one, pointed at its own bars.
#include <array>
#include <string_view>
#include <utility>

#include "platform/binder_fwd.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace engine {
class SceneObject;
}

class StoreScript : public engine::Component {
public:
    struct Pack {
        std::string_view name;  // the handler, and the pack button's name
        int coins;
        int diamonds;
    };
    static const std::array<Pack, 15>& packs();

    // The screen's bars; child 1 of each is the label with the total.
    engine::Handle<engine::SceneObject> CoinsBar;
    engine::Handle<engine::SceneObject> DiamondBar;

    static void describe(engine::Binder<StoreScript>& b);

private:
    // Credits the pack and refreshes the bars.
    void take(const Pack& pack);
    template <std::size_t I> void takePack() { take(packs()[I]); }
    template <std::size_t... I> static void bindPacks(engine::Binder<StoreScript>& b, std::index_sequence<I...>);
};
