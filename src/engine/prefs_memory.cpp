/*
 * Holds preferences in memory, tells watchers about writes, and gathers an edit before it is
 * applied. A PrefsChange buffers sets and list entries over a read function, so the callback given
 * to MemoryPrefs::update sees its own edits while the store stays as it was until the callback
 * returns true. Values are stored before their watchers are called, so a watcher reads the new
 * state. The store, appendTo and erase steps call no watcher themselves.
 */
#include "engine/prefs.h"

#include <algorithm>

namespace engine {

// The list does not own the token: the watch lasts as long as the caller holds what is returned,
// and letting go of it ends the watch.
Prefs::Watch Prefs::watch(std::string_view key, std::function<void()> onWrite) {
    auto token = std::make_shared<char>();
    watchers_.push_back({std::string(key), token, std::move(onWrite)});
    return token;
}

// A watcher may start or drop watches while it runs, so the list is copied
// before the calls, and dead watches are swept first.
void Prefs::notifyWritten(std::string_view key) const {
    std::erase_if(watchers_, [](const Watcher& w) { return w.alive.expired(); });
    std::vector<Watcher> due;
    for (const Watcher& w : watchers_)
        if (w.key == key) due.push_back(w);
    for (const Watcher& w : due)
        if (!w.alive.expired()) w.call();
}

PrefValue PrefsChange::lookup(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end())
        return std::visit([](const auto& value) { return PrefValue(value); }, it->second);
    // After replaceAll, a key not set since reads as absent even though the store behind read_
    // still holds it.
    return replacesAll_ ? PrefValue() : read_(key);
}

// Sets and appends made before this call are discarded, those made after it are kept.
void PrefsChange::replaceAll() {
    replacesAll_ = true;
    pending_.clear();
    appends_.clear();
}

int PrefsChange::getInt(std::string_view key) const {
    const PrefValue value = lookup(key);
    const int* number = std::get_if<int>(&value);
    return number ? *number : 0;
}

void PrefsChange::set(std::string_view key, int value) { pending_.insert_or_assign(std::string(key), value); }

void PrefsChange::set(std::string_view key, std::string_view value) {
    pending_.insert_or_assign(std::string(key), std::string(value));
}

// Text values in the result are views into pending_, so use them before this object is altered or
// destroyed.
std::vector<PrefWrite> PrefsChange::writes() const {
    std::vector<PrefWrite> out;
    out.reserve(pending_.size());
    for (const auto& [key, value] : pending_) {
        if (const int* number = std::get_if<int>(&value)) out.push_back({key, *number});
        else out.push_back({key, std::string_view(std::get<std::string>(value))});
    }
    return out;
}

// Bad input is ignored without a report. The SQLite store joins the name into statement text,
// where a table name cannot be a bound parameter, hence only a to z.
void PrefsChange::append(std::string_view list, std::string_view entry, int keep) {
    if (list.empty() || keep < 1 || !std::all_of(list.begin(), list.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return;
    appends_.push_back({std::string(list), std::string(entry), keep});
}

int MemoryPrefs::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void MemoryPrefs::setInt(std::string_view key, int value) {
    store(key, value);
    notifyWritten(key);
}

std::string MemoryPrefs::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void MemoryPrefs::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
    notifyWritten(key);
}

PrefValue MemoryPrefs::lookup(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? PrefValue() : it->second;
}

void MemoryPrefs::setMany(const std::vector<PrefWrite>& writes) {
    for (const PrefWrite& w : writes) {
        if (const int* number = std::get_if<int>(&w.value)) store(w.key, *number);
        else store(w.key, std::string(std::get<std::string_view>(w.value)));
    }
    // A second loop, so that a watcher of the first key already finds the whole batch in place.
    for (const PrefWrite& w : writes) notifyWritten(w.key);
}

bool MemoryPrefs::update(const std::function<bool(PrefsChange&)>& change) {
    PrefsChange pending([this](std::string_view key) { return lookup(key); });
    if (!change(pending)) return false;
    std::vector<std::string> dropped;
    if (pending.replacesAll()) {
        for (const auto& [key, value] : values_) dropped.push_back(key);
        values_.clear();
        lists_.clear();
    }
    for (const PrefAppend& entry : pending.appends()) appendTo(entry);
    setMany(pending.writes());
    // With a and b stored, a change that replaces all and sets b drops both; setMany has reported
    // b, so only a is reported here.
    for (const std::string& key : dropped)
        if (!values_.contains(key)) notifyWritten(key);
    return true;
}

std::vector<std::string> MemoryPrefs::keysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

std::vector<std::string> MemoryPrefs::list(std::string_view name) const {
    auto it = lists_.find(name);
    return it == lists_.end() ? std::vector<std::string>()
                              : std::vector<std::string>(it->second.begin(), it->second.end());
}

void MemoryPrefs::appendTo(const PrefAppend& entry) {
    auto& list = lists_[entry.list];
    // The limit travels with each entry: a list of five given one more with a keep of 3 ends with
    // the newest three.
    list.push_back(entry.entry);
    while (list.size() > static_cast<std::size_t>(entry.keep)) list.pop_front();
}

void MemoryPrefs::erase(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPrefs::store(std::string_view key, PrefValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
