/*
 * Keeps preferences in a map whose values are an int or a string. Reading a key as the other type
 * gives the same default as a missing key: 0 or an empty string.
 */
#include "platform/prefs.h"

namespace engine {

int MemoryPrefs::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void MemoryPrefs::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), PrefValue(value));
}

std::string MemoryPrefs::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void MemoryPrefs::setString(std::string_view key, std::string_view value) {
    // This also replaces an int under the key, after which getInt gives 0.
    values_.insert_or_assign(std::string(key), PrefValue(std::string(value)));
}

PrefValue MemoryPrefs::lookup(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? PrefValue() : it->second;
}

}  // namespace engine
