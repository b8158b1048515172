#pragma once
// The lookbook: every finished contest's look, kept beside the preferences
// as a list of the newest 200, each entry the whole look as JSON. An entry
// is added in the same transaction as the contest's paid mark (see
// ContestReward::payOnce), so a kill leaves both or neither.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/contest_reward.h"

class GameManager;

namespace engine {
class Prefs;
}

namespace Lookbook {

inline constexpr std::string_view kList = "lookbook";
inline constexpr int kKept = 200;

struct Look {
    // Every text field of the record but the scene to change to: the look,
    // the skin tone, the theme, the player's and the rival's names.
    std::map<std::string, std::string, std::less<>> fields;
    int playerScore = 0;
    int rivalScore = 0;
    bool won = false;
    ContestReward::Reward reward;
    std::string date;  // "YYYY-MM-DD HH:MM", local time
    friend bool operator==(const Look&, const Look&) = default;
};

Look fromRecord(const GameManager& record, ContestReward::Reward reward, std::string date);
// Puts the look back on the record: every kept field, the scores untouched.
void dress(const Look& look, GameManager& record);

std::string encode(const Look& look);
// Nothing for a text that is no entry of ours.
std::optional<Look> decode(std::string_view entry);

// The kept looks, newest first; entries that cannot be read are left out
// with one log line saying how many.
std::vector<Look> newestFirst(const engine::Prefs& prefs);

// The local date and time now, as a look keeps it.
std::string dateNow();

}  // namespace Lookbook
