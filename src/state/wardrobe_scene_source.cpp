// The wardrobe catalogue as a scene source, so the studio's scene file
// builds its strips, badges and lock arrays from the catalogue instead of
// copying them:
//   "wardrobe:themes", "wardrobe:categories"  one repeat copy a wardrobe, with
//                                             its prefix, strip, handler, icons
//   "wardrobe:<prefix>"                       one copy an item of that strip,
//                                             sets coinLock/gemLock/videoLock,
//                                             the item's price as ${price}
//   "wardrobe:<prefix>.lockable"              the names of its locked and
//                                             video item buttons
//   "wardrobe:<theme>.backgrounds"            the theme's background sprites
#include <algorithm>
#include <string>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/scene_sources.h"
#include "state/wardrobe_catalogue.h"

using nlohmann::json;

namespace {

json stripVars(const Wardrobe& w) {
    return {{"prefix", w.prefix}, {"strip", w.strip}, {"handler", w.handler}, {"icons", w.folder + w.sprite}};
}

json onePerWardrobe(const std::vector<const Wardrobe*>& wardrobes) {
    json numbers = json::array(), itemVars = json::object();
    for (std::size_t i = 0; i < wardrobes.size(); ++i) {
        numbers.push_back(i + 1);
        itemVars[std::to_string(i + 1)] = stripVars(*wardrobes[i]);
    }
    return {{"numbers", numbers}, {"itemVars", itemVars}};
}

json items(const Wardrobe& w) {
    json coins = json::array(), diamonds = json::array(), prices = json::object();
    for (const LockedItem& lock : w.locks) {
        (lock.price.currency == Currency::Coins ? coins : diamonds).push_back(lock.number);
        prices[std::to_string(lock.number)] = {{"price", std::to_string(lock.price.amount)}};
    }
    return {{"count", w.count},
            {"vars", stripVars(w)},
            {"sets", {{"coinLock", coins}, {"gemLock", diamonds}, {"videoLock", w.videoItems}}},
            {"itemVars", prices}};
}

json lockable(const Wardrobe& w) {
    std::vector<int> numbers = w.videoItems;
    for (const LockedItem& lock : w.locks) numbers.push_back(lock.number);
    std::sort(numbers.begin(), numbers.end());
    json names = json::array();
    for (int n : numbers) names.push_back(w.buttonName(n));
    return names;
}

json backgrounds(const Backgrounds& b) {
    json paths = json::array();
    for (int n = 1; n <= b.count; ++n) paths.push_back(b.spritePath(n));
    return paths;
}

json wardrobeSource(engine::Engine& engine, std::string_view key) {
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine);
    constexpr std::string_view kBackgrounds = ".backgrounds";
    if (key.size() > kBackgrounds.size() && key.ends_with(kBackgrounds)) {
        const Theme* theme = catalogue.theme(key.substr(0, key.size() - kBackgrounds.size()));
        if (!theme)
            throw engine::DataError("the wardrobe catalogue has no theme for '" + engine::printable(key, 40) + "'");
        return backgrounds(theme->backgrounds);
    }
    if (key == "themes" || key == "categories") {
        std::vector<const Wardrobe*> all;
        if (key == "themes")
            for (const Theme& t : catalogue.themes()) all.push_back(&t.dresses);
        else
            for (const Wardrobe& w : catalogue.categories()) all.push_back(&w);
        return onePerWardrobe(all);
    }
    constexpr std::string_view kLockable = ".lockable";
    const bool wantsLockable = key.size() > kLockable.size() && key.ends_with(kLockable);
    const std::string_view prefix = wantsLockable ? key.substr(0, key.size() - kLockable.size()) : key;
    const Wardrobe* w = catalogue.wardrobe(prefix);
    if (!w) throw engine::DataError("the wardrobe catalogue has no wardrobe '" + engine::printable(prefix, 40) + "'");
    return wantsLockable ? lockable(*w) : items(*w);
}

}  // namespace

REGISTER_SCENE_SOURCE(wardrobe, wardrobeSource)
