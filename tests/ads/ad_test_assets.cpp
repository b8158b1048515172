/*
 * Builds a private copy of the assets and rewrites its two ad config files from the source ones,
 * so a test can change settings without touching the originals.
 */
#include "ads/ad_test_assets.h"

#include <fstream>

#include "support/test_engine.h"

namespace adtest {

using nlohmann::json;

std::filesystem::path adTestAssets(const testing_support::TempDir& dir,
                                   const std::function<void(json&)>& changeSettings, const char* viewer) {
    const auto source = testing_support::sourceAssets();
    const auto assets = dir.path() / "assets";
    // Existing files are not overwritten but raise an error, so each directory serves one call.
    std::filesystem::copy(source, assets, std::filesystem::copy_options::recursive);
    json settings = json::parse(std::ifstream(source / "config" / "ads.json"));
    settings["LINK_BASE"] = "";
    // Runs after LINK_BASE is reset, so a value the caller sets there is kept.
    if (changeSettings) changeSettings(settings);
    std::ofstream(assets / "config" / "ads.json") << settings.dump(2);
    json profile = json::parse(std::ifstream(source / "config" / "ads-sdk.json"));
    profile["admob"]["fillRate"] = 1.0;
    profile["unity"]["fillRate"] = 1.0;
    if (viewer) profile["viewer"] = viewer;
    std::ofstream(assets / "config" / "ads-sdk.json") << profile.dump(2);
    return assets;
}

}  // namespace adtest
