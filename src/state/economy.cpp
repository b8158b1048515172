/*
 * Loads the currency amounts from JSON and checks them before anything uses them. read builds a
 * whole Economy or throws at the first bad value, with the JSON path in the message, so no
 * half-filled one gets out. of reads once and leaves the result with the engine, and later calls
 * return that same object.
 */
#include "state/economy.h"

#include <memory>
#include <set>

#include "engine/data_file.h"
#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/log.h"

using engine::DataObject;
using nlohmann::json;

namespace {

// An amount past this is a typo: two of them still fit a wallet's total.
constexpr int kMaxAmount = 1'000'000'000;
// A store panel holds a few dozen tiles at most.
constexpr std::size_t kMaxPacks = 64;

// Equal ends are allowed and give a fixed amount. The upper bound on both also keeps the + 1 in
// ContestReward::draw from overflowing.
ContestReward::Range readRange(const DataObject& o, std::string_view key) {
    const json& pair = o.at(key);
    const std::string at = o.pathOf(key);
    // fail throws, and the reads of pair[0] and pair[1] below rely on that.
    if (!pair.is_array() || pair.size() != 2) o.fail(at, "expected [first, last]");
    const int first = engine::wholeNumber(pair[0], 0, kMaxAmount, o.file(), at + "[0]");
    const int last = engine::wholeNumber(pair[1], 0, kMaxAmount, o.file(), at + "[1]");
    if (last < first) o.fail(at + "[1]", "the last amount is below the first");
    return {first, last};
}

Economy::Pack readPack(const DataObject& p) {
    Economy::Pack pack;
    pack.name = p.text("name");
    // The name becomes part of the art path "Store/" + name and fills ${pack} in scenes, where
    // these characters would have a meaning of their own.
    if (pack.name.find_first_of("/$ ") != std::string::npos)
        p.fail(p.pathOf("name"), "a pack name is one word, without \"/\" or \"$\"");
    pack.coins = p.whole("coins", 0, kMaxAmount);
    pack.diamonds = p.whole("diamonds", 0, kMaxAmount);
    if (pack.coins == 0 && pack.diamonds == 0) p.fail(p.pathOf("coins"), "a pack pays coins, diamonds or both");
    pack.title = p.text("title");
    // Without a badge the string stays empty, which the scene source turns into badged "0".
    if (p.has("badge")) pack.badge = p.text("badge");
    return pack;
}

}  // namespace

Economy Economy::read(const std::filesystem::path& file) {
    const json doc = engine::readDataJsonFile(file, 1 << 18, 8);
    const DataObject root(doc, file.generic_string(), "$", {"packs", "flashDeal", "contestReward"});
    Economy out;

    const json& packs = root.at("packs");
    if (!packs.is_array() || packs.empty() || packs.size() > kMaxPacks)
        root.fail(root.pathOf("packs"), "expected a list of 1 to " + std::to_string(kMaxPacks) + " packs");
    std::set<std::string> names;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const DataObject p(packs[i], root.file(), root.pathOf("packs") + "[" + std::to_string(i) + "]",
                           {"name", "coins", "diamonds", "title"}, {"badge"});
        Pack pack = readPack(p);
        // pack() returns the first match, so a second pack of the same name could never be found.
        if (!names.insert(pack.name).second)
            p.fail(p.pathOf("name"), "\"" + engine::printable(pack.name, 40) + "\" is used twice");
        out.packs.push_back(std::move(pack));
    }

    const DataObject deal = root.object("flashDeal", {"coins", "diamonds"});
    // Unlike a pack, the deal may hold 0 for both amounts.
    out.flashDeal = {deal.whole("coins", 0, kMaxAmount), deal.whole("diamonds", 0, kMaxAmount)};

    const DataObject rewards = root.object("contestReward", {"win", "loss"});
    const DataObject win = rewards.object("win", {"coins", "diamonds"});
    const DataObject loss = rewards.object("loss", {"coins", "diamonds"});
    out.reward.coinsWin = readRange(win, "coins");
    out.reward.diamondsWin = readRange(win, "diamonds");
    out.reward.coinsLose = readRange(loss, "coins");
    // A single number and not a pair, because a loss pays a fixed count of diamonds.
    out.reward.diamondsLose = loss.whole("diamonds", 0, kMaxAmount);
    return out;
}

const Economy& Economy::of(engine::Engine& engine) {
    if (const auto* kept = engine.kept<Economy>()) return *kept;
    // If read throws, nothing has been kept, and the next call reads the file again.
    auto economy = std::make_shared<const Economy>(read(engine.config().assetsDir / "config/economy.json"));
    // The engine shares ownership from here, so the returned reference outlives the local pointer.
    engine.keep<Economy>(economy);
    return *economy;
}

// Gives null for an unknown name; the match is exact, including case. The pointer leads into packs
// and is valid only while that list is unchanged.
const Economy::Pack* Economy::pack(std::string_view name) const {
    for (const Pack& p : packs)
        if (p.name == name) return &p;
    return nullptr;
}
