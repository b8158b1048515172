#pragma once
// The wardrobe catalogue as the checkout ships it, read once for a suite;
// and the same file read as plain JSON, for expected values that must not
// come from the catalogue's own reader.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "state/wardrobe_catalogue.h"
#include "support/test_engine.h"

namespace testing_support {

inline const WardrobeCatalogue& shippedCatalogue() {
    static const WardrobeCatalogue shipped = WardrobeCatalogue::read(sourceAssets() / "config/wardrobe.json");
    return shipped;
}

inline nlohmann::json shippedWardrobeJson() {
    std::ifstream in(sourceAssets() / "config/wardrobe.json");
    return nlohmann::json::parse(in);
}

// The name the shipped file gives item n of the wardrobe whose buttons
// carry this prefix (a theme's dresses or a category); "" for none.
inline std::string shippedItemName(const std::string& prefix, int number) {
    const nlohmann::json wardrobe = shippedWardrobeJson();
    for (const char* kind : {"themes", "categories"})
        for (const nlohmann::json& owner : wardrobe.at(kind))
            if (owner.at("prefix") == prefix && number >= 1 && std::size_t(number) <= owner.at("names").size())
                return owner.at("names")[std::size_t(number - 1)].get<std::string>();
    return {};
}

}  // namespace testing_support
