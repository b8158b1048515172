#pragma once
// What each stage's judge says once the stage's scores show: one short line
// about what the player wears in the stage's family (the dress, the makeup,
// the jewellery), naming the item or saying nothing was worn, from a table
// per stage and per outcome, read once from assets/config/judges.json.
//
// The file:
//   { "stages": [ { "stage": "dress", "wears": ["dresses"],
//                   "won":  { "worn": ["Nothing beats the {item} tonight!", ...], "bare": [...] },
//                   "lost": { "worn": [...], "bare": [...] } },
//                 { "stage": "makeup", "wears": ["Lipstick", "EyeShade", ...], ... },
//                 { "stage": "jewellery", ... } ] }
// Stages in the judging's order. "wears" lists the catalogue's category
// prefixes the judge looks at, in the order she looks ("dresses": the
// theme's dresses); she names the first one worn. A "worn" line holds
// {item} once, never at its start (the name goes in lower-cased first
// letter); a "bare" line holds none. A won table and a lost table share no
// line, so no line can praise a loss. A table holds 1 to
// StoredKeys::JudgeRemarkMostLines lines of at most kLongestLine bytes.
//
//   const JudgesRemarks& remarks = JudgesRemarks::of(engine());
//   const std::string worn = remarks.wornItem(0, catalogue, GameManager::Instance());
//   const std::string line = remarks.draw(0, playerWon, worn, engine().random(), engine().decorRandom(),
//   engine().prefs());
#include <array>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "state/stored_keys.h"

class GameManager;
class WardrobeCatalogue;

namespace engine {
class Engine;
class Prefs;
class Random;
}  // namespace engine

class JudgesRemarks {
public:
    static constexpr std::size_t kStages = std::size(StoredKeys::JudgingStages);
    static constexpr std::string_view kItemMark = "{item}";
    static constexpr std::size_t kLongestLine = 80;

    struct Lines {
        std::vector<std::string> worn, bare;
    };
    struct Stage {
        std::string id;                  // "dress", "makeup", "jewellery"
        std::vector<std::string> wears;  // category prefixes, or "dresses"
        Lines won, lost;
    };

    // Reads and validates the file, checking each "wears" entry against the
    // catalogue; a refusal is a DataError of one line naming the file and
    // the JSON path.
    static JudgesRemarks read(const std::filesystem::path& file, const WardrobeCatalogue& catalogue);
    // The remarks of this run, kept by the engine: read from the assets'
    // config/judges.json at the first call (the game calls it at start).
    static const JudgesRemarks& of(engine::Engine& engine);

    const std::array<Stage, kStages>& stages() const { return stages_; }

    // The name of what the player wears in the stage's family, from the
    // look record; "" when she wears none of it.
    std::string wornItem(std::size_t stage, const WardrobeCatalogue& catalogue, const GameManager& record) const;
    // The stage judge's line: from the table of the outcome (won or lost the
    // stage) and of the item (worn or not), drawn so the same table never
    // gives one line twice running, with the item's name put in. The draw is
    // one of the contest's, from its stream after the stage's scores, kept on
    // the contest's deck (a replay gets the same line).
    // `decor` is the decoration's stream, which a replay puts back with the gameplay's.
    std::string draw(std::size_t stage, bool playerWon, const std::string& wornItem, engine::Random& random,
                     engine::Random& decor, engine::Prefs& prefs) const;

    // The line of a table with the item's name put in (for a worn line).
    static std::string withItem(const std::string& line, const std::string& wornItem);

private:
    std::array<Stage, kStages> stages_;
};
