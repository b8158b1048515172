#pragma once
// Whether a stored key and its value are ones the game keeps: the tables of
// stored_keys.h and the key families built from the wardrobe catalogue. The
// store's check at start and a backup's restore both ask here.
#include <string>
#include <string_view>

class WardrobeCatalogue;

namespace engine {
class Prefs;
}

namespace StoredKeys {

// "" when the game keeps that key as a whole number and the value is in its
// range; else one line saying which is not.
std::string checkNumber(std::string_view key, int value, const WardrobeCatalogue& catalogue);
// The same for a key kept as a text.
std::string checkText(std::string_view key, std::string_view value, const WardrobeCatalogue& catalogue);

// An item's bought flag ("Shoes_7_buy") or rewarded-video flag ("Shoes_7")
// for an item on its strip.
bool isItemFlag(std::string_view key, const WardrobeCatalogue& catalogue);

// Goes over every stored value once; when some are unknown or out of range
// one log line counts them and names the first. Nothing is changed: each
// reader falls back to its default for a value it cannot use, and a key of a
// later version of the game stays for that version.
void reportUnkeptValues(const engine::Prefs& prefs, const WardrobeCatalogue& catalogue);

}  // namespace StoredKeys
