/*
 * Loads the judges' lines from config/judges.json and picks the one to say after each stage.
 * read() checks the whole file and reports a mistake with its place in the file, so the later
 * steps can rely on non-empty tables. During a contest wornItem() first finds the name of
 * something the player wears, and draw() then takes a line from the table for that stage, result
 * and worn or bare case, and puts the name in.
 */
#include "contest/judges_remarks.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "engine/data_file.h"
#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

using engine::DataObject;
using nlohmann::json;

namespace {

// The file has to list its stages in this order, since the rest of the code finds a stage by its
// index.
constexpr std::string_view kStageIds[JudgesRemarks::kStages] = {"dress", "makeup", "jewellery"};
constexpr std::string_view kDresses = "dresses";

// Counts the places where an item's name would go; readTable asks for exactly one in a worn line
// and none in a bare one.
std::size_t marks(std::string_view line) {
    std::size_t n = 0;
    for (std::size_t at = line.find(JudgesRemarks::kItemMark); at != std::string_view::npos;
         at = line.find(JudgesRemarks::kItemMark, at + 1))
        ++n;
    return n;
}

// Reads one table of lines. An empty table is refused, so draw() has a line to fall back on.
std::vector<std::string> readTable(const DataObject& owner, std::string_view key, bool worn) {
    const json& list = owner.at(key);
    // The limit comes from the stored keys, because a line's index is drawn under a stored key.
    const int most = StoredKeys::JudgeRemarkMostLines;
    if (!list.is_array() || list.empty() || list.size() > std::size_t(most))
        owner.fail(owner.pathOf(key), "expected a list of 1 to " + std::to_string(most) + " lines");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = owner.pathOf(key) + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) owner.fail(at, "expected a line");
        const std::string& line = list[i].get_ref<const std::string&>();
        const bool printable = std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c != 0x7f; });
        if (line.empty() || line.size() > JudgesRemarks::kLongestLine || !printable)
            owner.fail(at, "a line is 1 to " + std::to_string(JudgesRemarks::kLongestLine) + " printable characters");
        // The mark may not open the line because withItem() lowers the name's first letter, which
        // would leave the sentence starting with a small letter.
        if (worn && (marks(line) != 1 || line.starts_with(JudgesRemarks::kItemMark)))
            owner.fail(at, "a line about a worn item holds {item} once, not at its start");
        if (!worn && marks(line) != 0) owner.fail(at, "a line about no item holds no {item}");
        // Two equal lines would have different indices, so the draw could not tell that it was
        // repeating itself.
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) owner.fail(at, "line written twice");
        lines.push_back(line);
    }
    return lines;
}

JudgesRemarks::Lines readLines(const DataObject& stage, std::string_view key) {
    const DataObject o = stage.object(key, {"worn", "bare"});
    return {readTable(o, "worn", true), readTable(o, "bare", false)};
}

// Reads which categories the judge looks at. Their order counts: wornItem() names the first one
// that has an item.
std::vector<std::string> readWears(const DataObject& stage, const WardrobeCatalogue& catalogue) {
    const json& list = stage.at("wears");
    // One more than the number of categories, to leave room for "dresses", which is accepted
    // beside the catalogue's prefixes.
    if (!list.is_array() || list.empty() || list.size() > WardrobeCatalogue::kCategories + 1)
        stage.fail(stage.pathOf("wears"), "expected a list of the categories the judge looks at");
    std::vector<std::string> wears;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = stage.pathOf("wears") + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) stage.fail(at, "expected a category prefix or \"dresses\"");
        const std::string& prefix = list[i].get_ref<const std::string&>();
        const bool category = std::any_of(catalogue.categories().begin(), catalogue.categories().end(),
                                          [&](const Wardrobe& w) { return w.prefix == prefix; });
        if (prefix != kDresses && !category)
            stage.fail(at, "\"" + engine::printable(prefix, 60) + "\" is no category of the catalogue");
        if (std::find(wears.begin(), wears.end(), prefix) != wears.end()) stage.fail(at, "listed twice");
        wears.push_back(prefix);
    }
    return wears;
}

// Compares every winning line with every losing one, worn and bare alike, so that no remark fits
// both results.
void requireApart(const DataObject& stage, const JudgesRemarks::Stage& s) {
    for (const auto* won : {&s.won.worn, &s.won.bare})
        for (const std::string& line : *won)
            for (const auto* lost : {&s.lost.worn, &s.lost.bare})
                if (std::find(lost->begin(), lost->end(), line) != lost->end())
                    stage.fail(stage.pathOf("lost"),
                               "\"" + engine::printable(line, 60) + "\" is said after a win and after a loss");
}

}  // namespace

// Reads and checks all the stages before returning, so a caller never gets a half-filled set.
JudgesRemarks JudgesRemarks::read(const std::filesystem::path& file, const WardrobeCatalogue& catalogue) {
    // A few kilobytes of lines, nested a few levels.
    const json doc = engine::readDataJsonFile(file, 1 << 16, 8);
    const DataObject root(doc, file.generic_string(), "$", {"stages"});
    if (!root.at("stages").is_array() || root.at("stages").size() != kStages)
        root.fail(root.pathOf("stages"), "expected a list of " + std::to_string(kStages) + " stages");
    JudgesRemarks out;
    for (std::size_t i = 0; i < kStages; ++i) {
        const DataObject o(root.at("stages")[i], root.file(), root.pathOf("stages") + "[" + std::to_string(i) + "]",
                           {"stage", "wears", "won", "lost"});
        Stage& s = out.stages_[i];
        s.id = o.text("stage");
        if (s.id != kStageIds[i])
            o.fail(o.pathOf("stage"),
                   "expected \"" + std::string(kStageIds[i]) + "\", the judging's stage " + std::to_string(i + 1));
        s.wears = readWears(o, catalogue);
        s.won = readLines(o, "won");
        s.lost = readLines(o, "lost");
        requireApart(o, s);
    }
    return out;
}

const JudgesRemarks& JudgesRemarks::of(engine::Engine& engine) {
    // The file is read on the first call only; later calls return the set the engine keeps.
    if (const auto* kept = engine.kept<JudgesRemarks>()) return *kept;
    auto remarks = std::make_shared<const JudgesRemarks>(
        read(engine.config().assetsDir / "config/judges.json", WardrobeCatalogue::of(engine)));
    // The engine's share keeps the object alive after the local pointer is gone, which is what
    // makes returning a reference possible.
    engine.keep<JudgesRemarks>(remarks);
    return *remarks;
}

// Goes through the stage's categories in the file's order and returns the first worn item's name,
// or an empty string when there is none.
std::string JudgesRemarks::wornItem(std::size_t stage, const WardrobeCatalogue& catalogue,
                                    const GameManager& record) const {
    if (stage >= kStages) return {};
    for (const std::string& prefix : stages_[stage].wears) {
        // Every theme's dresses share one record; its sprite tells the theme.
        const Wardrobe* w = prefix == kDresses ? (catalogue.themes().empty() ? nullptr : &catalogue.themes()[0].dresses)
                                               : catalogue.wardrobe(prefix);
        if (!w || !w->record) continue;
        // The record is a member pointer into the GameManager and yields the sprite stored for
        // this category.
        const std::string& worn = record.*(w->record);
        int number = 0;
        // Finds the wardrobe the sprite belongs to and fills in the item's number within it. For
        // dresses that may be any theme's wardrobe, so the check below compares the shared record
        // and not the wardrobe itself.
        const Wardrobe* owner = catalogue.wardrobeOfSprite(worn, &number);
        // A record holding another family's sprite is no item of this one.
        const bool ofFamily = prefix == kDresses ? owner && owner->record == w->record : owner == w;
        if (ofFamily) return std::string(owner->itemName(number));
    }
    return {};
}

std::string JudgesRemarks::withItem(const std::string& line, const std::string& wornItem) {
    const std::size_t at = line.find(kItemMark);
    if (at == std::string::npos) return line;
    std::string name = wornItem;
    // Mid-sentence: "the rose lace gown", keeping later capitals ("Mary Janes").
    if (!name.empty()) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return line.substr(0, at) + name + line.substr(at + kItemMark.size());
}

// Picks the judge's line for a stage and its result; a stage out of range gives an empty one.
std::string JudgesRemarks::draw(std::size_t stage, bool playerWon, const std::string& wornItem, engine::Random& random,
                                engine::Random& decor, engine::Prefs& prefs) const {
    if (stage >= kStages) return {};
    const Lines& lines = playerWon ? stages_[stage].won : stages_[stage].lost;
    const bool worn = !wornItem.empty();
    const std::vector<std::string>& table = worn ? lines.worn : lines.bare;
    // The stage counts from 0 here and from 1 in the key. Result and worn or bare go into the key
    // too, so each table is drawn under its own.
    const std::string key = StoredKeys::judgeRemarkKey(int(stage) + 1, playerWon, worn);
    // Both ends of the range are included, so a table of four lines is drawn from 0 to 3.
    const int last = int(table.size()) - 1;
    const int n =
        drawNoRepeat(GameManager::Instance().Draws, random, decor, prefs, StoredKeys::DrawRange{key, 0, last});
    // A replayed or damaged value past the table says the first line rather than nothing.
    const std::string& line = table[n >= 0 && n <= last ? std::size_t(n) : 0];
    return withItem(line, wornItem);
}
