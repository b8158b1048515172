// The economy as a scene source, so a store panel's pack buttons are built
// from the packs the store pays and cannot show one it does not:
//   "economy:packs"          one repeat copy a pack, in the store's order, with
//                            the pack's name as ${pack}, its words as ${title},
//                            ${amount} and ${badge}, and ${badged} 1 when it has one
//   "economy:flashDealLine"  what the flash deal pays, in words
#include <string>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/scene_sources.h"
#include "state/economy.h"

using nlohmann::json;

namespace {

// A pack's amounts as its card shows them: "3500 + 100", or the one it pays.
std::string amountOf(const Economy::Pack& pack) {
    if (pack.coins && pack.diamonds) return std::to_string(pack.coins) + " + " + std::to_string(pack.diamonds);
    return std::to_string(pack.coins ? pack.coins : pack.diamonds);
}

json economySource(engine::Engine& engine, std::string_view key) {
    const Economy& economy = Economy::of(engine);
    if (key == "flashDealLine")
        return std::to_string(economy.flashDeal.coins) + " coins + " + std::to_string(economy.flashDeal.diamonds) +
               " gems";
    if (key != "packs") throw engine::DataError("the economy has no scene source '" + engine::printable(key, 40) + "'");
    json numbers = json::array(), itemVars = json::object();
    for (std::size_t i = 0; i < economy.packs.size(); ++i) {
        const Economy::Pack& pack = economy.packs[i];
        numbers.push_back(i + 1);
        itemVars[std::to_string(i + 1)] = {{"pack", pack.name},
                                           {"title", pack.title},
                                           {"amount", amountOf(pack)},
                                           {"badge", pack.badge},
                                           {"badged", pack.badge.empty() ? "0" : "1"}};
    }
    return {{"numbers", numbers}, {"itemVars", itemVars}};
}

}  // namespace

REGISTER_SCENE_SOURCE(economy, economySource)
