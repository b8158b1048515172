/*
 * Turns a contest's record into a Look, the Look into JSON text for the stored list, and that text
 * back into a Look. fromRecord and dress both walk the field table of GameManager, so a look
 * follows that table. encode goes through toJson and decode through fromJson, which gives either a
 * whole Look or none, with the first reason found. The tape is optional, and its presence decides
 * which layout is written. newestFirst reads the stored list and leaves out what decode refuses.
 */
#include "state/lookbook.h"

#include <cctype>
#include <ctime>
#include <limits>

#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"

namespace Lookbook {

namespace {

// An entry is small and shallow (the draws are a list of triples); anything
// deeper or longer is not ours.
constexpr int kDeepestEntry = 3;
constexpr std::size_t kLongestField = 256;
// Stream positions stay well inside what a JSON reader holds exactly.
constexpr uint64_t kFarthestDraw = uint64_t(1) << 52;

// fromRecord, dress and knownField share this filter, so a field left out when a look is kept is
// neither overwritten when the look is put back nor accepted from JSON. Changing it changes which
// stored entries can be read.
bool kept(std::string_view field) { return field != "SceneChange"; }

using nlohmann::json;

// Reads one entry, naming the member that is wrong.
class Reader {
public:
    explicit Reader(const json& in) : in_(in) {}
    std::string why;

    // Reads a long long first so that the range test sees the value before it is narrowed:
    // 2147483648 is refused rather than wrapped. 3.0 is refused too, as the parser holds it as a
    // floating-point number.
    std::optional<int> number(const char* key) {
        auto it = in_.find(key);
        if (it == in_.end()) return refuse(key, "is missing");
        if (!it->is_number_integer()) return refuse(key, "is no whole number");
        const auto value = it->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return refuse(key, "is out of range");
        return static_cast<int>(value);
    }
    // Hands back a pointer into the tree, null after a refusal. The type is checked here, so
    // callers use get_ref on a string without testing it again.
    const json* member(const char* key, json::value_t type, const char* what) {
        auto it = in_.find(key);
        if (it == in_.end()) return refuse(key, "is missing"), nullptr;
        if (it->type() != type && !(type == json::value_t::number_unsigned && it->is_number_unsigned()))
            return refuse(key, std::string("is no ") + what), nullptr;
        return &*it;
    }
    // Keeps the first reason and ignores later ones, which lets fromJson read several members in a
    // row and test them together: with both "won" and "coins" missing, the text names "won". The
    // nullopt it returns lets a caller refuse and return in one statement.
    std::nullopt_t refuse(std::string_view place, std::string_view what) {
        if (why.empty()) why = std::string(place) + " " + std::string(what);
        return std::nullopt;
    }

private:
    const json& in_;
};

// A name must be in the record's table, pass kept and stand for a text member; a field of another
// type is refused even though the table has its name.
bool knownField(std::string_view name) {
    for (const auto& [field, member] : GameManager::fields())
        if (field == name && kept(field) && std::holds_alternative<std::string GameManager::*>(member)) return true;
    return false;
}

// Relies on fromJson having checked that seed is a string and draws an array. Stops at the first
// bad draw, whose index goes into the reason, and returns no tape.
std::optional<ContestTape::Tape> readTape(Reader& r, const json& in, const json& seed, const json& draws) {
    ContestTape::Tape tape;
    const auto parsed = ContestTape::seedFrom(seed.get_ref<const std::string&>());
    if (!parsed) return r.refuse("seed", "is not 64 hex digits");
    tape.seed = *parsed;
    if (in.contains("decorSeed")) {
        const auto& decor = in["decorSeed"];
        const auto decorSeed = decor.is_string() ? ContestTape::seedFrom(decor.get_ref<const std::string&>())
                                                 : std::nullopt;
        if (!decorSeed) return r.refuse("decorSeed", "is not 64 hex digits");
        tape.decorSeed = *decorSeed;
    }
    if (draws.size() > ContestTape::kMostDraws)
        return r.refuse("draws", "holds more than " + std::to_string(ContestTape::kMostDraws) + " draws");
    // The positions of each stream may repeat but not go back: 4, 4, 7 passes, while 4, 7, 5 is
    // refused at draws[2]. A triple counts as decoration position 0, so it is refused once an
    // earlier draw had a decoration position above 0.
    uint64_t previous = 0, previousDecor = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::string place = "draws[" + std::to_string(i) + "]";
        const json& d = draws[i];
        // The decoration's position came later: a triple has none.
        if (!d.is_array() || d.size() < 3 || d.size() > 4 || !d[0].is_string() || !d[1].is_number_integer() ||
            !d[2].is_number_unsigned() || (d.size() == 4 && !d[3].is_number_unsigned()))
            return r.refuse(place, "is not [name, value, position]");
        const std::string& what = d[0].get_ref<const std::string&>();
        if (what.empty() || what.size() > ContestTape::kLongestName) return r.refuse(place, "has a name of no draw");
        // The cast matters: isalnum is undefined for a negative char, which a byte of non-ASCII
        // text can be.
        for (char c : what)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return r.refuse(place, "has a name of no draw");
        const auto value = d[1].get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return r.refuse(place, "has a value out of range");
        const auto at = d[2].get<uint64_t>();
        const uint64_t decorAt = d.size() == 4 ? d[3].get<uint64_t>() : 0;
        if (at > kFarthestDraw || at < previous || decorAt > kFarthestDraw || decorAt < previousDecor)
            return r.refuse(place, "has a position out of order");
        previous = at;
        previousDecor = decorAt;
        tape.draws.push_back({what, static_cast<int>(value), at, decorAt});
    }
    return tape;
}

}  // namespace

// Leaves contestNo and walletAfter at their defaults; they have to be filled in before toJson if
// the entry is to carry them. Equal scores count as not won: 21 to 21 gives false.
Look fromRecord(const GameManager& record, ContestReward::Reward reward, std::string date) {
    Look look;
    // text points at a table entry that is itself a pointer to member, hence the two stars: one
    // reaches the entry, the other belongs to .* and applies it to the record.
    for (const auto& [name, field] : GameManager::fields())
        if (const auto* text = std::get_if<std::string GameManager::*>(&field); text && kept(name))
            look.fields.emplace(name, record.**text);
    look.playerScore = record.Char1_Score;
    look.rivalScore = record.Char2_Score;
    look.won = record.Char1_Score > record.Char2_Score;
    look.reward = reward;
    look.date = std::move(date);
    // With a deck that neither records nor replays, the look has no tape; toJson then writes no
    // "layout" member, and the entry reads back as layout 1.
    if (record.Draws.recording() || record.Draws.replaying()) look.tape = record.Draws.tape();
    return look;
}

std::optional<std::array<StageScores, 3>> stageScores(const Look& look) {
    if (!look.tape) return std::nullopt;
    std::array<StageScores, 3> stages;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto player = ContestTape::valueOf(*look.tape, StoredKeys::JudgingStages[i].player);
        const auto rival = ContestTape::valueOf(*look.tape, StoredKeys::JudgingStages[i].opponent);
        if (!player || !rival) return std::nullopt;
        stages[i] = {StoredKeys::stageScoreOfDraw(*player), StoredKeys::stageScoreOfDraw(*rival)};
    }
    return stages;
}

void dress(const Look& look, GameManager& record) {
    for (const auto& [name, field] : GameManager::fields()) {
        const auto* text = std::get_if<std::string GameManager::*>(&field);
        if (!text || !kept(name)) continue;
        auto it = look.fields.find(name);
        // A field the look lacks is emptied rather than skipped, so nothing of the record's former
        // look shows through.
        record.** text = it == look.fields.end() ? std::string() : it->second;
    }
}

std::string encode(const Look& look) { return toJson(look).dump(); }

nlohmann::json toJson(const Look& look) {
    json out = json::object();
    json fields = json::object();
    for (const auto& [name, value] : look.fields) fields[name] = value;
    out["fields"] = std::move(fields);
    out["playerScore"] = look.playerScore;
    out["rivalScore"] = look.rivalScore;
    out["won"] = look.won;
    out["coins"] = look.reward.coins;
    out["diamonds"] = look.reward.diamonds;
    out["date"] = look.date;
    if (look.tape) {
        out["layout"] = kLayout;
        out["contest"] = look.contestNo;
        out["walletCoins"] = look.walletAfter.coins;
        out["walletDiamonds"] = look.walletAfter.diamonds;
        out["seed"] = ContestTape::seedText(look.tape->seed);
        out["decorSeed"] = ContestTape::seedText(look.tape->decorSeed);
        json draws = json::array();
        for (const ContestTape::Draw& d : look.tape->draws)
            draws.push_back(json::array({d.what, d.value, d.at, d.decorAt}));
        out["draws"] = std::move(draws);
        out["submitTick"] = look.tape->submitTick;
        out["makeupAtSubmit"] = look.tape->makeupAtSubmit;
    }
    return out;
}

std::optional<Look> decode(std::string_view entry, std::string* why) {
    json in;
    try {
        in = engine::parseDataJson(entry, "lookbook entry", kDeepestEntry);
    } catch (const engine::DataError& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    auto look = fromJson(in, why);
    return look;
}

std::optional<Look> fromJson(const nlohmann::json& in, std::string* why) {
    if (!in.is_object()) {
        if (why) *why = "the entry is no object";
        return std::nullopt;
    }
    Reader r(in);
    auto refused = [&]() -> std::optional<Look> {
        if (why) *why = r.why;
        return std::nullopt;
    };
    // Stays 1 only when the member is absent. An entry that states a layout must state the current
    // one: "layout": 1 is refused, and toJson does not write it.
    int layout = 1;
    if (in.contains("layout")) {
        const auto given = r.number("layout");
        if (!given) return refused();
        if (*given != kLayout) {
            r.refuse("layout", std::to_string(*given) + " is not " + std::to_string(kLayout));
            return refused();
        }
        layout = *given;
    }
    const json* fields = r.member("fields", json::value_t::object, "object");
    const json* won = r.member("won", json::value_t::boolean, "true or false");
    const json* date = r.member("date", json::value_t::string, "text");
    const auto player = r.number("playerScore"), rival = r.number("rivalScore"), coins = r.number("coins"),
               diamonds = r.number("diamonds");
    if (!fields || !won || !date || !player || !rival || !coins || !diamonds) return refused();
    if (date->get_ref<const std::string&>().size() > kLongestField) return r.refuse("date", "is too long"), refused();
    Look look;
    // Names and lengths are checked, but a field missing from the object is no error; dress
    // empties it later.
    for (const auto& [name, value] : fields->items()) {
        const std::string place = "fields." + engine::printable(name, 40);
        if (!value.is_string()) return r.refuse(place, "is no text"), refused();
        if (value.get_ref<const std::string&>().size() > kLongestField) return r.refuse(place, "is too long"), refused();
        if (!knownField(name)) return r.refuse(place, "is no field of a look"), refused();
        look.fields.emplace(name, value.get<std::string>());
    }
    look.playerScore = *player;
    look.rivalScore = *rival;
    look.won = won->get<bool>();
    look.reward = {*coins, *diamonds};
    look.date = date->get<std::string>();
    if (layout >= 2) {
        const auto contest = r.number("contest"), walletCoins = r.number("walletCoins"),
                   walletDiamonds = r.number("walletDiamonds");
        const json* seed = r.member("seed", json::value_t::string, "text");
        const json* draws = r.member("draws", json::value_t::array, "list");
        // These tests must come before readTape, which is handed *seed and *draws and would
        // otherwise dereference null.
        if (!contest || !walletCoins || !walletDiamonds || !seed || !draws) return refused();
        auto tape = readTape(r, in, *seed, *draws);
        if (!tape) return refused();
        look.contestNo = *contest;
        look.walletAfter = {*walletCoins, *walletDiamonds};
        // Entries kept before the submit tap was timed lack it.
        if (in.contains("submitTick")) {
            // -1 is the lowest value accepted. Without the member the tape keeps its own default.
            const auto tick = r.number("submitTick");
            if (!tick || *tick < -1) return r.refuse("submitTick", "is no step count"), refused();
            tape->submitTick = *tick;
        }
        if (in.contains("makeupAtSubmit")) {
            const json* makeup = r.member("makeupAtSubmit", json::value_t::boolean, "true or false");
            if (!makeup) return refused();
            tape->makeupAtSubmit = makeup->get<bool>();
        }
        look.tape = std::move(*tape);
    }
    return look;
}

std::vector<Look> newestFirst(const engine::Prefs& prefs) {
    const std::vector<std::string> entries = prefs.list(kList);
    std::vector<Look> looks;
    looks.reserve(entries.size());
    int unreadable = 0;
    // Entries are appended, so the newest is last and the walk goes backwards. An unreadable one
    // is counted and passed over, so it does not hide the others.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (auto look = decode(*it)) looks.push_back(std::move(*look));
        else ++unreadable;
    }
    if (unreadable > 0)
        engine::Log::write("lookbook: " + std::to_string(unreadable) + " of " + std::to_string(entries.size()) +
                           " kept looks cannot be read and are not shown");
    return looks;
}

std::string dateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local struct rather than a buffer shared by the whole process. The
    // text takes 16 characters for a four-digit year, within the 32 of the array.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace Lookbook
