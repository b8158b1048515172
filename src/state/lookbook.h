#pragma once
// The lookbook: every finished contest's look, kept beside the preferences
// as a list of the newest 200, each entry the whole look as JSON. An entry
// is added in the same transaction as the contest's paid mark (see
// ContestReward::payOnce), so a kill leaves both or neither.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/contest_reward.h"
#include "state/contest_tape.h"

class GameManager;

namespace engine {
class Prefs;
}

namespace Lookbook {

inline constexpr std::string_view kList = "lookbook";
inline constexpr int kKept = 200;
// The layout of an entry: 1 kept the look and its outcome; 2 adds the
// contest's number, the wallet after its reward and its tape (the seed and
// every draw). Entries of layout 1 are still read, without a tape.
inline constexpr int kLayout = 2;

struct Look {
    // Every text field of the record but the scene to change to: the look,
    // the skin tone, the theme, the player's and the rival's names.
    std::map<std::string, std::string, std::less<>> fields;
    int playerScore = 0;
    int rivalScore = 0;
    bool won = false;
    ContestReward::Reward reward;
    std::string date;  // "YYYY-MM-DD HH:MM", local time
    int contestNo = 0;                      // 0 in a layout-1 entry
    ContestReward::Reward walletAfter{};    // the totals once the reward was paid
    std::optional<ContestTape::Tape> tape{};  // none in a layout-1 entry
    friend bool operator==(const Look&, const Look&) = default;
};

// One stage's scores (5 to 9) as the judges showed them.
struct StageScores {
    int player = 0;
    int rival = 0;
    bool won() const { return player > rival; }
    friend bool operator==(StageScores, StageScores) = default;
};
// The three stages in their order (dress, makeup, jewellery), read from the
// tape; nothing for a look without a tape or one that lacks a stage.
std::optional<std::array<StageScores, 3>> stageScores(const Look& look);

// The look of the record's contest, with the draws its deck kept.
Look fromRecord(const GameManager& record, ContestReward::Reward reward, std::string date);
// Puts the look back on the record: every kept field, the scores untouched.
void dress(const Look& look, GameManager& record);

std::string encode(const Look& look);
// Nothing for a text that is no entry of ours; `why` then names the member
// that is wrong ("draws[3] is not [name, value, position]").
std::optional<Look> decode(std::string_view entry, std::string* why = nullptr);
// The same as a JSON tree (an exported contest holds one).
nlohmann::json toJson(const Look& look);
std::optional<Look> fromJson(const nlohmann::json& in, std::string* why = nullptr);

// The kept looks, newest first; entries that cannot be read are left out
// with one log line saying how many.
std::vector<Look> newestFirst(const engine::Prefs& prefs);

// The local date and time now, as a look keeps it.
std::string dateNow();

}  // namespace Lookbook
