/*
 * Decides whether a stored key and its value belong to the game. A number goes through numberKey,
 * which tries the fixed table, then the catalogue's draws, then the key families, and hands back
 * the range that checkNumber compares with. A text is looked up in the table of texts alone. Both
 * checks answer with an empty string for a fit and one line of explanation otherwise;
 * reportUnkeptValues runs them over the whole store and only reads it.
 */
#include "state/stored_key_ranges.h"

#include <iterator>
#include <optional>

#include "engine/log.h"
#include "engine/prefs.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

namespace StoredKeys {
namespace {

constexpr std::size_t kLongestKey = 64;
// The key stays empty in a range shared by a whole family: numberKey has matched the name already,
// and checkNumber reads only first and last.
constexpr NumberKey kFlag{{}, 0, Known::kFlagLast};
constexpr NumberKey kDay{{}, 0, 99991231};  // yyyymmdd

bool allDigits(std::string_view text) {
    // Nine digits at most keep the number within a 32-bit int (999999999 fits), so std::stoi in
    // isItemButton cannot throw. The empty text needs its own test, as find_first_not_of finds
    // nothing wrong with it.
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isItemButton(std::string_view key, const WardrobeCatalogue& catalogue) {
    const Wardrobe* wardrobe = catalogue.wardrobeOfButton(key);
    // Room for the prefix, one separator and at least one digit; this also keeps the substr below
    // within the key.
    if (!wardrobe || key.size() <= wardrobe->prefix.size() + 1) return false;
    const std::string_view number = key.substr(wardrobe->prefix.size() + 1);
    // A leading zero is refused so that an item has one spelling ("07" is not 7). It also rules
    // out 0, so the number runs from 1 to the wardrobe's count.
    if (!allDigits(number) || number[0] == '0') return false;
    return std::stoi(std::string(number)) <= wardrobe->count;
}

// The judges' last lines: a stage of the judging, won or lost, worn or bare.
bool isJudgeRemarkKey(std::string_view key) {
    if (!key.starts_with(JudgeRemarkPrefix)) return false;
    // Compares with the 12 keys judgeRemarkKey can build (3 stages, won or lost, worn or bare), so
    // the check follows any change in their spelling.
    for (int stage = 1; stage <= int(std::size(JudgingStages)); ++stage)
        for (bool won : {false, true})
            for (bool worn : {false, true})
                if (key == judgeRemarkKey(stage, won, worn)) return true;
    return false;
}

NumberKey fromDraw(const CatalogueDraw& draw) { return {draw.key, draw.first, draw.last}; }

// The range of a key kept as a whole number, or nothing for a key the game
// never stores as one.
std::optional<NumberKey> numberKey(std::string_view key, const WardrobeCatalogue& catalogue) {
    for (const NumberKey& known : Known::Numbers)
        if (known.key == key) return known;
    for (const Theme& theme : catalogue.themes()) {
        if (theme.dresses.draw.key == key) return fromDraw(theme.dresses.draw);
        if (theme.backgrounds.draw.key == key) return fromDraw(theme.backgrounds.draw);
    }
    for (const Wardrobe& category : catalogue.categories())
        if (category.draw.key == key) return fromDraw(category.draw);
    // An empty screen name gives the bare prefix. The key must be longer than that, but which
    // screen follows is not checked.
    const std::string flashDeal = flashDealDayKey("");
    if (key.starts_with(flashDeal) && key.size() > flashDeal.size() && key.size() <= kLongestKey) return kDay;
    if (key.starts_with(RewardPaidPrefix) && allDigits(key.substr(RewardPaidPrefix.size()))) return kFlag;
    if (isItemFlag(key, catalogue)) return kFlag;
    if (isJudgeRemarkKey(key)) return NumberKey{{}, 0, JudgeRemarkMostLines - 1};
    return std::nullopt;
}

std::string named(std::string_view key) { return "'" + engine::printable(key, kLongestKey) + "'"; }

bool isChoice(std::string_view choices, std::string_view value) {
    while (!choices.empty()) {
        const std::size_t bar = choices.find('|');
        if (choices.substr(0, bar) == value) return true;
        // npos + 1 wraps to 0, so without this break remove_prefix would take nothing off the last
        // choice and the loop would never end.
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

// "on" nor "off" / "normal", "large" nor "largest"
std::string choiceList(std::string_view choices) {
    std::string list;
    while (true) {
        const std::size_t bar = choices.find('|');
        const bool last = bar == std::string_view::npos;
        if (!list.empty()) list += last ? " nor " : ", ";
        list += "\"" + std::string(choices.substr(0, bar)) + "\"";
        if (last) return list;
        choices.remove_prefix(bar + 1);
    }
}

}  // namespace

bool isItemFlag(std::string_view key, const WardrobeCatalogue& catalogue) {
    constexpr std::string_view kBought = "_buy";
    // "Shoes_7_buy" is judged as "Shoes_7", so a bought flag and a video flag pass the same button
    // test.
    if (key.ends_with(kBought)) return isItemButton(key.substr(0, key.size() - kBought.size()), catalogue);
    return isItemButton(key, catalogue);
}

std::string checkNumber(std::string_view key, int value, const WardrobeCatalogue& catalogue) {
    const std::optional<NumberKey> known = numberKey(key, catalogue);
    if (!known) return "the key " + named(key) + " is no number the game keeps";
    if (value < known->first || value > known->last)
        return "the value of " + named(key) + " is out of range (" + std::to_string(value) + ")";
    return {};
}

std::string checkText(std::string_view key, std::string_view value, const WardrobeCatalogue&) {
    for (const TextKey& known : Known::Texts) {
        if (known.key != key) continue;
        if (isChoice(known.choices, value)) return {};
        return "the value of " + named(key) + " is neither " + choiceList(known.choices);
    }
    return "the key " + named(key) + " is no text the game keeps";
}

void reportUnkeptValues(const engine::Prefs& prefs, const WardrobeCatalogue& catalogue) {
    int unkept = 0;
    std::string first;
    for (const std::string& key : prefs.keysStartingWith({})) {
        if (key.starts_with(engine::kListSchemaPrefix)) continue;
        const engine::PrefValue value = prefs.lookup(key);
        // Stays empty for a value that is neither a number nor a text, which is then not counted.
        std::string why;
        if (const int* number = std::get_if<int>(&value)) why = checkNumber(key, *number, catalogue);
        else if (const std::string* text = std::get_if<std::string>(&value)) why = checkText(key, *text, catalogue);
        if (why.empty()) continue;
        if (++unkept == 1) first = std::move(why);
    }
    if (unkept == 0) return;
    engine::Log::write("prefs: " + std::to_string(unkept) + " stored value" + (unkept == 1 ? "" : "s") +
                       " the game does not keep (left as stored); first: " + first);
}

}  // namespace StoredKeys
