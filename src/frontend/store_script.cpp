#include "frontend/store_script.h"

#include <string>
#include <utility>

#include "engine/binding.h"
#include "engine/engine.h"
#include "state/wallet.h"

using namespace engine;

const std::array<StoreScript::Pack, 15>& StoreScript::packs() {
    static constexpr std::array<Pack, 15> kPacks{{
        {"Coins_10000", 10000, 0},
        {"Coins_20000", 20000, 0},
        {"Coins_30000", 30000, 0},
        {"Coins_40000", 40000, 0},
        {"Coins_55000", 55000, 0},
        {"Coins_70000", 70000, 0},
        {"Diamonds_50", 0, 50},
        {"Diamonds_70", 0, 70},
        {"Diamonds_100", 0, 100},
        {"Diamonds_140", 0, 140},
        {"Diamonds_200", 0, 200},
        {"Diamonds_350", 0, 350},
        {"Stealdeal", 3500, 100},
        {"BestValue", 4300, 120},
        {"MostPopular", 10000, 400},
    }};
    return kPacks;
}

template <std::size_t... I> void StoreScript::bindPacks(Binder<StoreScript>& b, std::index_sequence<I...>) {
    (b.handler(std::string(packs()[I].name), &StoreScript::takePack<I>), ...);
}

void StoreScript::describe(Binder<StoreScript>& b) {
    bindPacks(b, std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(packs())>>>());
}
REGISTER_COMPONENT(StoreScript)

void StoreScript::take(const Pack& pack) { Wallet(engine().prefs()).creditBoth(pack.coins, pack.diamonds); }
