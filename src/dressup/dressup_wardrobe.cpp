/*
 * Works from names alone: an item button's name leads to its wardrobe, its lock and its price, and
 * a sprite name to the item number in it.
 */
#include "dressup/dressup_wardrobe.h"

#include <charconv>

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

int itemNumber(std::string_view value, std::string_view stem) {
    if (!value.starts_with(stem)) return 0;
    const std::string_view rest = value.substr(stem.size());
    int n = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // A leading zero counts as no number, so "Hair_0" and "Hair_07" both give 0.
    if (error != std::errc() || rest.empty() || rest.front() == '0') return 0;
    // With the stem "Hair_", "Hair_12_b" gives 12, while "Hair_12b" gives 0.
    return end == rest.data() + rest.size() || *end == '_' ? n : 0;
}

}  // namespace dressup
