#pragma once
// What the studio's item handlers and locks read about an item button's
// wardrobe, all from the wardrobe catalogue: the prefix of the button's name
// names the wardrobe, the rest is the item number.
#include <optional>
#include <string_view>

#include "state/wardrobe_catalogue.h"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace dressup {
// The wardrobe of an item button; nullptr for a name of none.
const Wardrobe* categoryOf(engine::Engine& engine, std::string_view buttonName);
// Whether the item of this button is on its wardrobe's lock list and not
// bought: it may be tried on but is not recorded.
bool lockedAndUnbought(const engine::Prefs& prefs, const Wardrobe& category, std::string_view buttonName);
// The price of a locked item button; nothing for an item not sold.
std::optional<Price> priceOf(const Wardrobe& category, std::string_view buttonName);
// The item number a recorded sprite name holds ("Hair_12" of "Hair_"); 0 for none.
int itemNumber(std::string_view value, std::string_view stem);
}  // namespace dressup
