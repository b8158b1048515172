// The economy as a scene source, so a store panel's pack buttons are built
// from the packs the store pays and cannot show one it does not:
//   "economy:packs"  one repeat copy a pack, in the store's order, with the
//                    pack's name as ${pack}
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/scene_sources.h"
#include "state/economy.h"

using nlohmann::json;

namespace {

json economySource(engine::Engine& engine, std::string_view key) {
    if (key != "packs") throw engine::DataError("the economy has no scene source '" + engine::printable(key, 40) + "'");
    const Economy& economy = Economy::of(engine);
    json numbers = json::array(), itemVars = json::object();
    for (std::size_t i = 0; i < economy.packs.size(); ++i) {
        numbers.push_back(i + 1);
        itemVars[std::to_string(i + 1)] = {{"pack", economy.packs[i].name}};
    }
    return {{"numbers", numbers}, {"itemVars", itemVars}};
}

}  // namespace

REGISTER_SCENE_SOURCE(economy, economySource)
