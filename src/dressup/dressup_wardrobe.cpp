#include "dressup/dressup_wardrobe.h"

#include "dressup/dressup_script.h"
#include "engine/prefs.h"
#include "state/stored_keys.h"

namespace dressup {

const Wardrobe* categoryOf(engine::Engine& engine, std::string_view buttonName) {
    return WardrobeCatalogue::of(engine).wardrobeOfButton(buttonName);
}

bool lockedAndUnbought(const engine::Prefs& prefs, const Wardrobe& category, std::string_view buttonName) {
    return category.lockOf(namePart(buttonName, 1)) && prefs.getInt(StoredKeys::buyKey(buttonName)) != 1;
}

std::optional<Price> priceOf(const Wardrobe& category, std::string_view buttonName) {
    const LockedItem* lock = category.lockOf(namePart(buttonName, 1));
    if (!lock) return std::nullopt;
    return lock->price;
}

}  // namespace dressup
