#include "state/lookbook.h"

#include <ctime>
#include <limits>

#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "state/game_manager.h"

namespace Lookbook {

namespace {

// An entry is small and flat; anything deeper or longer is not ours.
constexpr int kDeepestEntry = 2;
constexpr std::size_t kLongestField = 256;

bool kept(std::string_view field) { return field != "SceneChange"; }

}  // namespace

Look fromRecord(const GameManager& record, ContestReward::Reward reward, std::string date) {
    Look look;
    for (const auto& [name, field] : GameManager::fields())
        if (const auto* text = std::get_if<std::string GameManager::*>(&field); text && kept(name))
            look.fields.emplace(name, record.**text);
    look.playerScore = record.Char1_Score;
    look.rivalScore = record.Char2_Score;
    look.won = record.Char1_Score > record.Char2_Score;
    look.reward = reward;
    look.date = std::move(date);
    return look;
}

void dress(const Look& look, GameManager& record) {
    for (const auto& [name, field] : GameManager::fields()) {
        const auto* text = std::get_if<std::string GameManager::*>(&field);
        if (!text || !kept(name)) continue;
        auto it = look.fields.find(name);
        record.** text = it == look.fields.end() ? std::string() : it->second;
    }
}

std::string encode(const Look& look) {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : look.fields) fields[name] = value;
    out["fields"] = std::move(fields);
    out["playerScore"] = look.playerScore;
    out["rivalScore"] = look.rivalScore;
    out["won"] = look.won;
    out["coins"] = look.reward.coins;
    out["diamonds"] = look.reward.diamonds;
    out["date"] = look.date;
    return out.dump();
}

std::optional<Look> decode(std::string_view entry) {
    nlohmann::json in;
    try {
        in = engine::parseDataJson(entry, "lookbook entry", kDeepestEntry);
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
    auto number = [&](const char* key) -> std::optional<int> {
        auto it = in.find(key);
        if (it == in.end() || !it->is_number_integer()) return std::nullopt;
        const auto value = it->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    };
    if (!in.is_object()) return std::nullopt;
    const auto fields = in.find("fields");
    const auto won = in.find("won");
    const auto date = in.find("date");
    const auto player = number("playerScore"), rival = number("rivalScore"), coins = number("coins"),
               diamonds = number("diamonds");
    if (fields == in.end() || !fields->is_object() || won == in.end() || !won->is_boolean() || date == in.end() ||
        !date->is_string() || date->get_ref<const std::string&>().size() > kLongestField || !player || !rival ||
        !coins || !diamonds)
        return std::nullopt;
    Look look;
    for (const auto& [name, value] : fields->items()) {
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kLongestField) return std::nullopt;
        bool known = false;
        for (const auto& [field, member] : GameManager::fields())
            known =
                known || (field == name && kept(field) && std::holds_alternative<std::string GameManager::*>(member));
        if (!known) return std::nullopt;
        look.fields.emplace(name, value.get<std::string>());
    }
    look.playerScore = *player;
    look.rivalScore = *rival;
    look.won = won->get<bool>();
    look.reward = {*coins, *diamonds};
    look.date = date->get<std::string>();
    return look;
}

std::vector<Look> newestFirst(const engine::Prefs& prefs) {
    const std::vector<std::string> entries = prefs.list(kList);
    std::vector<Look> looks;
    looks.reserve(entries.size());
    int unreadable = 0;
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
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace Lookbook
