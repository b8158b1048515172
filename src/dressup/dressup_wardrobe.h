#pragma once
// What the studio's item handlers and locks read about a wardrobe category,
// found from an item button's name: its prefix names the category.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_manager.h"

struct WardrobeCategory {
    std::string_view prefix;  // item buttons are prefix + "_" + n
    std::string_view folder;  // an item loads from folder + its sprite's name
    std::vector<int> locks;   // numbers sold for coins or diamonds
    std::string GameManager::*record;
};

namespace dressup {
// The category of an item button; nullptr for a name of no category.
const WardrobeCategory* categoryOf(std::string_view buttonName);
}  // namespace dressup

namespace engine {
class Prefs;
}

namespace dressup {
// Whether the item of this button is on its category's lock list and not
// bought: it may be tried on but is not recorded.
bool lockedAndUnbought(const engine::Prefs& prefs, const WardrobeCategory& category, std::string_view buttonName);
}  // namespace dressup

namespace engine {
class SceneObject;
}

struct ItemPrice {
    bool inCoins;  // else in diamonds
    int amount;
};

namespace dressup {
// The price of a locked item button; nothing for an item not sold for
// coins or diamonds.
std::optional<ItemPrice> priceOf(const engine::SceneObject& button);
}  // namespace dressup
