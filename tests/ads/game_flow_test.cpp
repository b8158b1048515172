// The ad layer in the game's own scene chain: the loading hub's medium
// rectangle and its interstitial by destination, the app-open ad after
// launch, and the ad-id server reached through --ad-server.
#include <fstream>
#include <functional>

#include <SDL_image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_test_assets.h"
#include "ads/loopback_server.h"
#include "engine/graphics.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "support/run_game.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;
using adtest::adTestAssets;

struct HubRow {
    const char* code;
    int adSceneIndex;
};

TEST(AdGameFlow, TheHubShowsItsMediumRectangleThenTheInterstitialOfItsDestination) {
    const HubRow rows[] = {{"Home", 0}, {"PlayerScene", 1}, {"VS_Scene", 2}, {"ScreenShotScene", 3}};
    TempDir dir;
    const auto assets = adTestAssets(dir);
    for (const auto& row : rows) {
        testing_support::LogCapture log;
        testing_support::TestEngine t(assets);
        auto& e = *t;
        GameManager::Instance().SceneChange = row.code;
        ASSERT_TRUE(e.scenes().loadNow("Loading"));
        t.run(1.2);
        EXPECT_TRUE(e.find("AdMediumRectangle")) << row.code;
        EXPECT_FALSE(e.find("AdFullScreen")) << row.code;
        // The hub's fill time is over: the interstitial, then the destination.
        for (int i = 0; i < 90 && !e.find("AdFullScreen"); ++i) t.frames(1);
        EXPECT_TRUE(
            log.contains("<color=green><b>SUCCESS:</b></color> Showing interstitial ad <color=blue>"
                         "VelmoraStudio.AdmobAdsController</color> at scene index " +
                         std::to_string(row.adSceneIndex)))
            << row.code;
        EXPECT_EQ(log.count("Showing interstitial ad"), 1u) << row.code;
        t.frames(30);  // half a second of the ad, which game time does not count
        EXPECT_TRUE(e.find("AdFullScreen")) << row.code;
        // The hub stands still under the ad; once it is closed the banner goes.
        t.run(0.3);
        EXPECT_FALSE(e.find("AdFullScreen")) << row.code;
        EXPECT_FALSE(e.find("AdMediumRectangle")) << row.code;
        EXPECT_TRUE(log.contains("Destroying Large Banner ad...")) << row.code;
    }
}

TEST(AdGameFlow, TheAppOpenAdFollowsTheLaunch) {
    TempDir dir;
    testing_support::LogCapture log;
    testing_support::TestEngine t(adTestAssets(dir));
    t->prefs().setInt(StoredKeys::accept, 1);
    ASSERT_TRUE(t->scenes().loadNow(t->scenes().buildOrder().front()));
    for (int i = 0; i < 60 * 30 && t->scenes().current() != "MainMenu"; ++i) t.frames(1);
    ASSERT_EQ(t->scenes().current(), "MainMenu");
    t.frames(2);
    EXPECT_TRUE(log.contains("Displayed app open ad"));
    auto* overlay = t->find("AdFullScreen");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->findDescendant("AdTitle")->component<engine::Text>().text, "App-open ad");
}

// The whole game, pointed at a loopback ad-id server that turns ads off.
TEST(AdGameFlow, AdServerOptionReachesTheServerAndItsSwitchHolds) {
    std::string bundle, platform;
    adtest::LoopbackServer server([&](const adtest::HttpRequest& request, adtest::Peer& peer) {
        bundle = request.query("b_id");
        platform = request.query("platform");
        peer.send(adtest::httpResponse(200, R"({"hide_ads":"1","serving_affected_version":"0"})"));
    });
    TempDir dir;
    const auto assets = adTestAssets(dir);
    const auto run = testing_support::runGameScript(dir.path(), R"(
set pref accept = 1
set record SceneChange = Home
load scene Loading
wait 1.2
expect inactive AdMediumRectangle
until scene MainMenu within 5
expect inactive AdFullScreen
)",
                                                    dir.path() / "prefs.db",
                                                    {"--assets", assets.string(), "--ad-server", server.linkBase()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(bundle, "com.velmorastudio.styleduel");
    EXPECT_EQ(platform, "Google");
    EXPECT_EQ(run.output.find("Showing interstitial ad"), std::string::npos) << run.output;
}

struct Rgb {
    int r, g, b;
};

// The colour of the screenshot at a canvas point (centre origin, y up).
Rgb pixelAt(const std::filesystem::path& png, float canvasX, float canvasY) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return {-1, -1, -1};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int x = static_cast<int>((canvasX + 540) / 1080 * rgb->w);
    const int y = static_cast<int>((960 - canvasY) / 1920 * rgb->h);
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgb);
    return out;
}

// A person at the game: the hub's medium rectangle at the top while it loads,
// then the interstitial over everything until its close button is tapped.
TEST(AdGameFlow, ScreenshotsShowTheHubsAdsWhereTheyBelong) {
    TempDir dir;
    const auto assets = adTestAssets(dir, nullptr, "Person");
    const auto mrec = dir.path() / "loading-mrec.png";
    const auto interstitial = dir.path() / "loading-interstitial.png";
    const auto run = testing_support::runGameScript(dir.path(), R"(
set pref accept = 1
set record SceneChange = Home
load scene Loading
wait 1.2
expect active AdMediumRectangle
screenshot )" + mrec.string() + R"(
until active AdFullScreen within 5
expect inactive AdCloseButton
tap AdCloseButton
)",
                                                    dir.path() / "prefs.db", {"--assets", assets.string()});
    // During the countdown the close button is not there to be tapped.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(":10: no active object 'AdCloseButton'"), std::string::npos) << run.output;
    const auto closed = testing_support::runGameScript(dir.path(), R"(
set pref accept = 1
set record SceneChange = Home
load scene Loading
until active AdFullScreen within 5
until active AdCloseButton within 3.1
screenshot )" + interstitial.string() + R"(
tap AdCloseButton
expect inactive AdFullScreen
until scene MainMenu within 1
)",
                                                       dir.path() / "prefs.db", {"--assets", assets.string()});
    EXPECT_EQ(closed.exitCode, 0) << closed.output;

    // The banner's face at the top centre, the game's own background below it.
    const Rgb face = pixelAt(mrec, 0, 960 - 160);
    EXPECT_NEAR(face.r, 242, 3);
    EXPECT_NEAR(face.b, 247, 3);
    const Rgb below = pixelAt(mrec, 0, 960 - 750 - 40);
    EXPECT_FALSE(std::abs(below.r - 242) < 4 && std::abs(below.b - 247) < 4);
    // The overlay's dark backdrop covers the corners of the game.
    const Rgb corner = pixelAt(interstitial, -520, -940);
    EXPECT_LT(corner.r + corner.g + corner.b, 120);
}

}  // namespace
