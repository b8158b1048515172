// What the pack draws from the game's own data files, read as plain JSON:
// every wardrobe family's folder, sprite prefix and count and every theme's
// backgrounds (config/wardrobe.json), the store's packs and the flash deal
// (config/economy.json). The game validates these files strictly; a file the
// generator cannot read stops it with one line naming the file.
// Header-only so the tests need no cairo.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace artpack {

enum class FamilyKind { Dresses, Category, Backgrounds };

// A numbered family of the catalogue: prefix + n for n = 1 .. count. The key
// names it in the catalogue: the theme's name (dresses, backgrounds) or the
// category's button prefix.
struct CatalogueFamily {
    FamilyKind kind;
    std::string key;
    std::string prefix;
    int count = 0;
};

struct StorePack {
    std::string name;  // drawn at "Store/" + name
    long coins = 0;
    int diamonds = 0;
    std::string title;
    std::string badge;  // empty: none
};

struct GameData {
    std::vector<CatalogueFamily> families;  // in the catalogue's order
    std::vector<StorePack> packs;           // in the store's order
    long dealCoins = 0;
    int dealDiamonds = 0;

    const CatalogueFamily* family(FamilyKind kind, std::string_view key) const {
        for (const CatalogueFamily& f : families)
            if (f.kind == kind && f.key == key) return &f;
        return nullptr;
    }
};

namespace detail {

inline nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        return nlohmann::json::parse(bytes.str());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

inline CatalogueFamily family(FamilyKind kind, const std::string& key, const nlohmann::json& owner) {
    const int count = owner.at("count").get<int>();
    if (count < 1 || count > 500) throw std::runtime_error("family " + key + ": count out of range");
    return {kind, key, owner.at("folder").get<std::string>() + owner.at("sprite").get<std::string>(), count};
}

}  // namespace detail

inline GameData readGameData(const std::filesystem::path& assetsDir) {
    GameData data;
    const auto wardrobeFile = assetsDir / "config/wardrobe.json";
    try {
        const nlohmann::json wardrobe = detail::readJson(wardrobeFile);
        for (const auto& t : wardrobe.at("themes")) {
            const std::string name = t.at("name").get<std::string>();
            data.families.push_back(detail::family(FamilyKind::Dresses, name, t));
            data.families.push_back(detail::family(FamilyKind::Backgrounds, name, t.at("backgrounds")));
        }
        for (const auto& c : wardrobe.at("categories"))
            data.families.push_back(detail::family(FamilyKind::Category, c.at("prefix").get<std::string>(), c));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(wardrobeFile.string() + ": " + e.what());
    }
    const auto economyFile = assetsDir / "config/economy.json";
    try {
        const nlohmann::json economy = detail::readJson(economyFile);
        for (const auto& p : economy.at("packs"))
            data.packs.push_back({p.at("name").get<std::string>(), p.at("coins").get<long>(),
                                  p.at("diamonds").get<int>(), p.at("title").get<std::string>(),
                                  p.value("badge", std::string())});
        data.dealCoins = economy.at("flashDeal").at("coins").get<long>();
        data.dealDiamonds = economy.at("flashDeal").at("diamonds").get<int>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(economyFile.string() + ": " + e.what());
    }
    return data;
}

// The data of this run, set once by main before any drawing starts.
inline GameData& runData() {
    static GameData data;
    return data;
}
inline const GameData& gameData() { return runData(); }

// The count of the catalogue's family, which spreads a family's designs over its items.
inline int catalogueCount(FamilyKind kind, std::string_view key) {
    const CatalogueFamily* f = gameData().family(kind, key);
    if (!f) throw std::runtime_error("the catalogue has no family " + std::string(key));
    return f->count;
}

}  // namespace artpack
