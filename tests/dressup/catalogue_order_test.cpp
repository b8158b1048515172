// The catalogue's order of themes is no contract: with Wedding and Beach
// swapped in the file, each theme's studio plays exactly as with the
// shipped file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "studio_fixture.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace studio_test;

namespace {

struct CatalogueOrder : Studio {
    testing_support::TempDir dir;

    // A copy of the assets whose catalogue lists its first two themes the other way round.
    std::filesystem::path swappedAssets() {
        const auto copy = dir / "assets";
        std::filesystem::copy(testing_support::sourceAssets(), copy, std::filesystem::copy_options::recursive);
        const auto file = copy / "config/wardrobe.json";
        nlohmann::json doc = nlohmann::json::parse(testing_support::readFile(file));
        EXPECT_EQ(doc["themes"][0]["name"], "Wedding");
        EXPECT_EQ(doc["themes"][1]["name"], "Beach");
        std::swap(doc["themes"][0], doc["themes"][1]);
        testing_support::writeFile(file, doc.dump(2));
        return copy;
    }

    // What a player sees of a theme's studio after trying on one dress.
    std::vector<std::string> playedStudio(const std::filesystem::path& from, const std::string& theme,
                                          const std::string& dress) {
        assets = from;
        SetUp();
        openStudio(theme);
        tapInStrip(dress);
        t->run(0.5);
        using testing_support::spriteName;
        return {record().Dress_Save, spriteName(object("Dress_Container").child(0).component<SpriteRenderer>().sprite),
                spriteName(object("Bg").component<SpriteRenderer>().sprite), object(theme + "_Strip").name()};
    }
};

TEST_F(CatalogueOrder, SwappedThemesPlayAsTheShippedOnes) {
    const auto swapped = swappedAssets();
    for (const auto& [theme, dress, sprite] : {std::tuple{"Wedding", "WeddingDress_3", "Wedding_Dress_3"},
                                               std::tuple{"Beach", "BeachDress_1", "Beach_Dress_1"}}) {
        SCOPED_TRACE(theme);
        const auto shipped = playedStudio(testing_support::sourceAssets(), theme, dress);
        ASSERT_EQ(shipped.size(), 4u);
        EXPECT_EQ(shipped[0], sprite);
        EXPECT_EQ(shipped[1], sprite);
        EXPECT_EQ(playedStudio(swapped, theme, dress), shipped);
    }
}

}  // namespace
