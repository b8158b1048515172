/*
 * Turns the wardrobe JSON into checked Theme and Wardrobe records and answers lookups on them by
 * name, handler, button or sprite. The readers build one wardrobe from a DataObject and stop at
 * the first bad value, while read() fills the themes first and then the categories, carrying sets
 * of seen names across both so that a clash between two wardrobes is refused. Lookups are linear
 * scans that return pointers or views into the catalogue's own vectors, so these live no longer
 * than the catalogue. of() keeps one catalogue in the engine, which makes such results usable from
 * call to call.
 */
#include "state/wardrobe_catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <set>

#include "engine/data_file.h"
#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/game_manager.h"

using engine::DataObject;
using nlohmann::json;

namespace {

// Counts and prices far past anything a strip or a wallet holds are a typo.
constexpr int kMaxItems = 500;
constexpr int kMaxPrice = 1'000'000;
// A name is read out in a judge's line and shown under a finger: a few words.
constexpr std::size_t kMaxNameLength = 48;

// An item number as the lock lists compare it: decimal, no sign, no leading zero.
std::optional<int> itemNumber(std::string_view text) {
    // Nine digits at most, 999999999, fit a 32-bit int, so the parse below can't overflow. The
    // leading zero test turns down "0" as well as "07".
    if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops without an error at the first character that is no digit, so "7b" would
    // pass as 7 if the end were not compared too.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// Both bounds are checked against count, so the wardrobe's count must be known first. With count
// 12, first 1 and last 12 pass, while first 5 and last 5 are refused; first may be 0.
CatalogueDraw readDraw(const DataObject& o, int count) {
    CatalogueDraw d;
    d.key = o.text("key");
    d.first = o.whole("first", 0, count);
    d.last = o.whole("last", 0, count);
    // The draw repeats until it differs from the last value: it needs two.
    if (d.last <= d.first) o.fail(o.pathOf("last"), "a draw needs at least two values after \"first\"");
    return d;
}

// Flattens the two currency objects into one list of locks. Needs w.count for the range check, and
// must run before readVideoItems, which looks its own items up in w.locks.
void readLocks(const DataObject& owner, Wardrobe& w) {
    const DataObject locks = owner.object("locks", {"coins", "diamonds"});
    for (auto [key, currency] : {std::pair{"coins", Currency::Coins}, std::pair{"diamonds", Currency::Diamonds}}) {
        const json& list = locks.at(key);
        if (!list.is_object()) locks.fail(locks.pathOf(key), "expected an object of item number: price");
        for (const auto& [numberText, price] : list.items()) {
            const std::string at = locks.pathOf(key) + "." + engine::printable(numberText, 40);
            const auto number = itemNumber(numberText);
            if (!number || *number < 1 || *number > w.count)
                locks.fail(at, "not an item number from 1 to " + std::to_string(w.count));
            // lockOf scans from the front and doesn't need sorted locks, so it can be asked while
            // the list is still growing. It catches a number under "coins" that comes again under
            // "diamonds".
            if (w.lockOf(numberText)) locks.fail(at, "item locked twice");
            w.locks.push_back({*number, {currency, engine::wholeNumber(price, 0, kMaxPrice, locks.file(), at)}});
        }
    }
    // Coins were appended before diamonds and JSON keys come in text order, "10" before "2", so
    // the ascending order promised for locks has to be made here.
    std::sort(w.locks.begin(), w.locks.end(), [](auto& a, auto& b) { return a.number < b.number; });
}

// Sorting serves twice: equal numbers become neighbours, so comparing with the previous one finds
// a repeat, and isVideoItem can search by halving. For 7, 3, 7 the list becomes 3, 7, 7 and fails
// at the third entry.
void readVideoItems(const DataObject& owner, Wardrobe& w) {
    w.videoItems = owner.wholeList("video", 1, w.count);
    std::sort(w.videoItems.begin(), w.videoItems.end());
    for (std::size_t i = 0; i < w.videoItems.size(); ++i) {
        const std::string number = std::to_string(w.videoItems[i]);
        if (i > 0 && w.videoItems[i] == w.videoItems[i - 1])
            owner.fail(owner.pathOf("video"), "item " + number + " listed twice");
        if (w.lockOf(number)) owner.fail(owner.pathOf("video"), "item " + number + " is also sold in \"locks\"");
    }
}

// Turns a field name from the JSON into a pointer to that member, so a choice can be recorded
// without code that names the field. A GameManager field of another type than std::string doesn't
// match, and ends in the same failure as an unknown name.
std::string GameManager::*recordField(const DataObject& o, const std::string& key, const std::string& field) {
    for (const auto& [name, member] : GameManager::fields())
        if (name == field)
            if (auto* text = std::get_if<std::string GameManager::*>(&member)) return *text;
    o.fail(o.pathOf(key), "\"" + engine::printable(field, 60) + "\" is no text field of GameManager");
}

void readNames(const DataObject& owner, Wardrobe& w) {
    const json& list = owner.at("names");
    // One name per item is what lets itemName use number - 1 as the index; a shorter list would
    // shift names or leave items without one.
    if (!list.is_array() || list.size() != std::size_t(w.count))
        owner.fail(owner.pathOf("names"), "expected a list of " + std::to_string(w.count) + " names, one per item");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = owner.pathOf("names") + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) owner.fail(at, "expected a name");
        const std::string& name = list[i].get_ref<const std::string&>();
        const bool printable = std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c != 0x7f; });
        // The length is counted in bytes. The empty test comes first because front() and back()
        // may not be called on an empty string.
        if (name.empty() || name.size() > kMaxNameLength || !printable || name.front() == ' ' || name.back() == ' ')
            owner.fail(at, "a name is 1 to " + std::to_string(kMaxNameLength) +
                               " printable characters with no space at either end");
        w.names.push_back(name);
    }
}

// Reads the part that themes and categories share. record and recordName stay unset, since the
// caller knows whether they come from the root or from the entry itself.
Wardrobe readWardrobe(const DataObject& o) {
    Wardrobe w;
    w.strip = o.text("strip");
    w.prefix = o.text("prefix");
    // Button names are cut at their first "_" to get the prefix back, so a prefix holding one
    // could not be found from its buttons.
    if (w.prefix.find('_') != std::string::npos) o.fail(o.pathOf("prefix"), "a prefix has no \"_\"");
    w.handler = o.text("handler");
    w.folder = o.text("folder");
    w.sprite = o.text("sprite");
    // Must be read before the names, draw, locks and video items, which are all checked against
    // it.
    w.count = o.whole("count", 1, kMaxItems);
    readNames(o, w);
    w.draw = readDraw(o.object("draw", {"key", "first", "last"}), w.count);
    readLocks(o, w);
    readVideoItems(o, w);
    return w;
}

// A theme without "extra" gets Piece::None and two empty lists, so worn() and wornByOpponent()
// answer false for it.
DressExtra readExtra(const DataObject& t, int count) {
    DressExtra extra;
    if (!t.has("extra")) return extra;
    const DataObject e = t.object("extra", {"piece", "dresses", "opponentDresses"});
    const std::string piece = e.text("piece");
    if (piece == "back") extra.piece = DressExtra::Piece::Back;
    else if (piece == "wings") extra.piece = DressExtra::Piece::Wings;
    else e.fail(e.pathOf("piece"), "expected \"back\" or \"wings\"");
    extra.dresses = e.wholeList("dresses", 1, count);
    extra.opponentDresses = e.wholeList("opponentDresses", 1, count);
    return extra;
}

void requireSize(const DataObject& root, std::string_view key, std::size_t expected) {
    if (!root.at(key).is_array() || root.at(key).size() != expected)
        root.fail(root.pathOf(key), "expected a list of " + std::to_string(expected));
}

// Names the studio finds objects and keys by: two wardrobes sharing one would
// make one of them unreachable.
void requireUnique(std::set<std::string>& seen, const std::string& value, const DataObject& o, std::string_view key) {
    // insert() reports false when the value was already in the set, so one call both tests and
    // records it.
    if (!seen.insert(value).second) o.fail(o.pathOf(key), "\"" + engine::printable(value, 60) + "\" is used twice");
}

// A judge names what she wore: two items sharing a name (in any letter case)
// would leave her guessing which one was meant.
void requireUniqueNames(std::set<std::string>& seen, const Wardrobe& w, const DataObject& o) {
    for (std::size_t i = 0; i < w.names.size(); ++i) {
        std::string folded = w.names[i];
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast. "Red Bow" and "red bow" both fold to "red bow" and clash.
        for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!seen.insert(folded).second)
            o.fail(o.pathOf("names") + "[" + std::to_string(i) + "]",
                   "\"" + engine::printable(w.names[i], 60) + "\" names two items");
    }
}

}  // namespace

// Text that is no item number and an item without a lock both give nullptr. The pointer leads into
// locks, so adding to or sorting that vector would invalidate it.
const LockedItem* Wardrobe::lockOf(std::string_view numberText) const {
    const auto number = itemNumber(numberText);
    if (!number) return nullptr;
    for (const LockedItem& item : locks)
        if (item.number == *number) return &item;
    return nullptr;
}

std::string_view Wardrobe::itemName(int number) const {
    // Zero has to be turned away before the subtraction, which would otherwise wrap to a huge
    // index.
    if (number < 1 || std::size_t(number) > names.size()) return {};
    return names[std::size_t(number) - 1];
}

bool Wardrobe::isVideoItem(std::string_view numberText) const {
    const auto number = itemNumber(numberText);
    // Relies on the ascending order readVideoItems leaves; an unsorted list would make items go
    // missing.
    return number && std::binary_search(videoItems.begin(), videoItems.end(), *number);
}

bool DressExtra::worn(std::string_view numberText) const {
    const auto number = itemNumber(numberText);
    return number && worn(*number);
}

// The dress lists keep the order of the file, so this is a plain scan and not a binary search.
bool DressExtra::worn(int number) const { return std::find(dresses.begin(), dresses.end(), number) != dresses.end(); }

bool DressExtra::wornByOpponent(int number) const {
    return std::find(opponentDresses.begin(), opponentDresses.end(), number) != opponentDresses.end();
}

WardrobeCatalogue WardrobeCatalogue::read(const std::filesystem::path& file) {
    // A catalogue is a few kilobytes, nested a few levels.
    const json doc = engine::readDataJsonFile(file, 1 << 20, 16);
    const DataObject root(doc, file.generic_string(), "$", {"dressRecord", "themes", "categories"});
    const std::string dressRecord = root.text("dressRecord");
    // Resolved once, before the loop, because the themes' dresses share a single record field;
    // each category names its own further down.
    std::string GameManager::*const dressField = recordField(root, "dressRecord", dressRecord);
    requireSize(root, "themes", kThemes);
    requireSize(root, "categories", kCategories);

    WardrobeCatalogue out;
    // Declared outside both loops on purpose: strips, prefixes, drawKeys and itemNames go on
    // collecting through the categories, so a category can't reuse a theme's.
    std::set<std::string> names, handlers, strips, prefixes, drawKeys, itemNames;
    for (std::size_t i = 0; i < kThemes; ++i) {
        const DataObject t(root.at("themes")[i], root.file(), root.pathOf("themes") + "[" + std::to_string(i) + "]",
                           {"name", "strip", "prefix", "handler", "folder", "sprite", "count", "names", "draw", "locks",
                            "video", "backgrounds"},
                           {"extra"});
        Theme theme;
        theme.name = t.text("name");
        theme.dresses = readWardrobe(t);
        theme.extra = readExtra(t, theme.dresses.count);
        theme.dresses.recordName = dressRecord;
        theme.dresses.record = dressField;
        const DataObject bg = t.object("backgrounds", {"folder", "sprite", "count", "draw"});
        theme.backgrounds.folder = bg.text("folder");
        theme.backgrounds.sprite = bg.text("sprite");
        // At least two, because the draw below runs from 1 to count and is built without
        // readDraw's check that it has two values.
        theme.backgrounds.count = bg.whole("count", 2, kMaxItems);
        theme.backgrounds.draw = {bg.text("draw"), 1, theme.backgrounds.count};
        requireUnique(names, theme.name, t, "name");
        requireUnique(handlers, theme.dresses.handler, t, "handler");
        requireUnique(strips, theme.dresses.strip, t, "strip");
        requireUnique(prefixes, theme.dresses.prefix, t, "prefix");
        requireUnique(drawKeys, theme.dresses.draw.key, t, "draw");
        // Goes into the same set as the dress draws, so a background draw can't share a key with
        // one of them.
        requireUnique(drawKeys, theme.backgrounds.draw.key, bg, "draw");
        requireUniqueNames(itemNames, theme.dresses, t);
        // The move empties theme, so the uniqueness checks that read it have to come before this
        // line.
        out.themes_.push_back(std::move(theme));
    }
    std::set<std::string> records;
    for (std::size_t i = 0; i < kCategories; ++i) {
        const DataObject c(
            root.at("categories")[i], root.file(), root.pathOf("categories") + "[" + std::to_string(i) + "]",
            {"strip", "prefix", "handler", "folder", "sprite", "count", "names", "record", "draw", "locks", "video"});
        Wardrobe w = readWardrobe(c);
        w.recordName = c.text("record");
        w.record = recordField(c, "record", w.recordName);
        requireUnique(records, w.recordName, c, "record");
        requireUnique(strips, w.strip, c, "strip");
        requireUnique(prefixes, w.prefix, c, "prefix");
        requireUnique(drawKeys, w.draw.key, c, "draw");
        requireUniqueNames(itemNames, w, c);
        out.categories_.push_back(std::move(w));
    }
    return out;
}

const WardrobeCatalogue& WardrobeCatalogue::of(engine::Engine& engine) {
    // After the first successful call the file isn't read again. If read() throws, nothing has
    // been kept, and the next call tries anew.
    if (const auto* kept = engine.kept<WardrobeCatalogue>()) return *kept;
    auto catalogue =
        std::make_shared<const WardrobeCatalogue>(read(engine.config().assetsDir / "config/wardrobe.json"));
    engine.keep<WardrobeCatalogue>(catalogue);
    return *catalogue;
}

const Theme* WardrobeCatalogue::theme(std::string_view name) const {
    for (const Theme& t : themes_)
        if (t.name == name) return &t;
    return nullptr;
}

const Theme* WardrobeCatalogue::themeOfHandler(std::string_view dressHandler) const {
    for (const Theme& t : themes_)
        if (t.dresses.handler == dressHandler) return &t;
    return nullptr;
}

const Wardrobe* WardrobeCatalogue::wardrobe(std::string_view prefix) const {
    for (const Theme& t : themes_)
        if (t.dresses.prefix == prefix) return &t.dresses;
    for (const Wardrobe& w : categories_)
        if (w.prefix == prefix) return &w;
    return nullptr;
}

const Wardrobe* WardrobeCatalogue::wardrobeOfButton(std::string_view buttonName) const {
    // Without a "_" find gives npos and substr returns the whole text, so a bare "Shoes" finds the
    // same wardrobe as "Shoes_7".
    return wardrobe(buttonName.substr(0, buttonName.find('_')));
}

// Cuts "Shoes_7" at index 5 into prefix "Shoes" and number "7". Unlike wardrobeOfButton it wants
// the "_", and a rest such as "7_b" is no number and yields an empty view.
std::string_view WardrobeCatalogue::itemName(std::string_view buttonName) const {
    const std::size_t cut = buttonName.find('_');
    if (cut == std::string_view::npos) return {};
    const Wardrobe* w = wardrobe(buttonName.substr(0, cut));
    const auto number = itemNumber(buttonName.substr(cut + 1));
    return w && number ? w->itemName(*number) : std::string_view{};
}

// Takes the sprite text off the front and reads the rest as a number: with sprite "Lip_", "Lip_2"
// leaves 2. For sprite "Dress_", "Dress_Red_3" leaves "Red_3", which is no number, so the search
// goes on. Themes are tried before categories. number may be null and is written just on a match.
const Wardrobe* WardrobeCatalogue::wardrobeOfSprite(std::string_view spriteName, int* number) const {
    auto match = [&](const Wardrobe& w) -> const Wardrobe* {
        if (!spriteName.starts_with(w.sprite)) return nullptr;
        const auto n = itemNumber(spriteName.substr(w.sprite.size()));
        if (!n || *n > w.count) return nullptr;
        if (number) *number = *n;
        return &w;
    };
    for (const Theme& t : themes_)
        if (const Wardrobe* w = match(t.dresses)) return w;
    for (const Wardrobe& w : categories_)
        if (const Wardrobe* found = match(w)) return found;
    return nullptr;
}

std::string_view WardrobeCatalogue::wornItemName(std::string_view spriteName) const {
    int number = 0;
    const Wardrobe* w = wardrobeOfSprite(spriteName, &number);
    return w ? w->itemName(number) : std::string_view{};
}
