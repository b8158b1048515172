// The stand-in networks inside a running engine: the full-screen overlay
// takes every tap until it is closed, its buttons end the ad as a person
// would, focus goes and comes back, and banners sit where they belong.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_config_fixture.h"
#include "ads/facade_fixture.h"
#include "ads/networks/ad_sdk_host.h"
#include "ads/server_communicator.h"
#include "ads/velmora_ads.h"
#include "engine/graphics.h"
#include "engine/renderer.h"
#include "engine/sdl/software_renderer.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace VelmoraStudio;

namespace {

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerCommunicator::LINK_BASE = "";
        // These listener lists are static, so whatever an earlier test added would still be called
        // here.
        VelmoraAds::OnInterstitialAdShown.clear();
        VelmoraAds::OnRewardedAdShown.clear();
        hub = &adsdk::installAdSdk(*te, adtest::readyProfile());
        // Added before any ad is shown, so focus holds every change from the first ad on.
        te->app().addFocusListener([this](bool f) { focus.push_back(f); });
        static_cast<AdsConfiguration&>(ads) = adtest::gameLikeConfiguration();
        ads.testAdUnits = {"test-banner", "test-interstitial", "test-rewarded", "test-app-open"};
        ads.StartUp(*hub);
        te.run(4.0);
        // The rewarded video is asked for separately, and the run after it gives the load time to
        // land.
        ads.LoadRewardedVideo();
        te.run(1.5);
    }
    engine::Vec2 screenCentre(const char* name) {
        auto& o = te->require(name);
        // The object's own origin goes through its world matrix to canvas coordinates, then to the
        // screen coordinates the pointer input takes.
        return te->screen().canvasToScreen(o.worldMatrix().apply({0, 0}));
    }
    void tapAt(engine::Vec2 screen) {
        te->input().pointerDown(screen);
        // Press and release fall in different frames, and the two frames after the release let the
        // click take effect before the caller checks.
        te.frames(1);
        te->input().pointerUp(screen);
        te.frames(2);
    }
    bool active(const char* name) { return te->find(name) != nullptr; }

    // Declared before the engine, so it is constructed first and outlives it.
    testing_support::LogCapture log;
    testing_support::TestEngine te;
    adsdk::AdSdkHub* hub = nullptr;
    VelmoraAds ads;
    std::vector<bool> focus;
};

TEST_F(OverlayTest, InterstitialCoversTheGameUntilClosed) {
    // A button of the game's own lies under the ad. The same tap must miss it while the ad is up
    // and reach it afterwards, which shows that the overlay was what stopped it.
    auto& gameButton = te->createObject("GameButton");
    gameButton.addComponent<engine::Canvas>();
    auto& button = te->createObject("PlayButton", &gameButton);
    button.setSize({600, 300});
    button.addComponent<engine::Image>();
    int gameTaps = 0;
    button.addComponent<engine::Button>().onClick.addListener([&] { ++gameTaps; }, button.token(), "test");

    ads.ShowInterstitial(0);
    te.frames(2);
    ASSERT_TRUE(active("AdFullScreen"));
    EXPECT_FALSE(active("AdCloseButton"));  // not before the countdown
    EXPECT_FALSE(active("AdWatchButton"));
    tapAt(screenCentre("PlayButton"));
    EXPECT_EQ(gameTaps, 0);

    te.run(3.1);
    ASSERT_TRUE(active("AdCloseButton"));
    tapAt(screenCentre("AdCloseButton"));
    EXPECT_FALSE(active("AdFullScreen"));
    // Exactly one loss and one return: the refused tap on the game and the countdown add no
    // further change.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    tapAt(screenCentre("PlayButton"));
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(OverlayTest, RewardedVideoOffersWatchAndSkip) {
    int paid = 0;
    ads.ShowRewardedVideo(0, [&] { ++paid; });
    te.frames(2);
    ASSERT_TRUE(active("AdWatchButton"));
    tapAt(screenCentre("AdWatchButton"));
    EXPECT_FALSE(active("AdWatchButton"));
    // Half a second past the video's length, the ad has closed without another tap and paid once.
    te.run(hub->profile().videoLength + 0.5);
    EXPECT_FALSE(active("AdFullScreen"));
    EXPECT_EQ(paid, 1);

    te.run(2.0);  // the next video loads
    ads.ShowRewardedVideo(0, [&] { ++paid; });
    te.run(hub->profile().closeCountdown + 0.1);
    ASSERT_TRUE(active("AdSkipButton"));
    tapAt(screenCentre("AdSkipButton"));
    EXPECT_FALSE(active("AdFullScreen"));
    // Still 1 from the first video: skipping pays nothing.
    EXPECT_EQ(paid, 1);
}

// At the largest text size the words of a full-screen ad (its title beside
// the AD badge, the countdown, the buttons) are drawn clear of each other,
// as a player sees them.
TEST_F(OverlayTest, AtTheLargestTextSizeNoWordsOfAFullScreenAdOverlap) {
    te->presentation().textStep = 2;
    auto renderer = engine::sdl::SoftwareRenderer::create();
    ASSERT_TRUE(renderer);
    auto overlapping = [](const SDL_FRect& a, const SDL_FRect& b) {
        // The shared span on an axis is the smaller right edge minus the larger left edge. Spans 0
        // to 100 and 98 to 150 share 2, which is over the 1.5 allowed; labels overlap only if both
        // axes exceed it.
        return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 1.5f &&
               std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 1.5f;
    };
    auto checkFrame = [&](const char* moment) {
        renderer->draw(engine::buildDrawList(*te));
        const auto& labels = renderer->drawnLabels();
        // Without a minimum, a frame that drew no words would have no pairs to compare and would
        // pass.
        ASSERT_GE(labels.size(), 4u) << moment;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(overlapping(labels[i].drawn, labels[j].drawn))
                    << moment << ": \"" << labels[i].text << "\" overlaps \"" << labels[j].text << "\"";
    };
    ads.ShowInterstitial(0);
    te.frames(2);
    ASSERT_TRUE(active("AdFullScreen"));
    checkFrame("an interstitial counting down");
    te.run(3.1);
    ASSERT_TRUE(active("AdCloseButton"));
    checkFrame("an interstitial with its close button");
    tapAt(screenCentre("AdCloseButton"));

    ads.ShowRewardedVideo(0, [] {});
    te.run(hub->profile().closeCountdown + 0.1);
    ASSERT_TRUE(active("AdSkipButton"));
    checkFrame("a rewarded video");
}

TEST_F(OverlayTest, BannersAreDrawnAtTheirPositions) {
    ads.scenes[0].bannerAdPosition = BannerAdPosition::Bottom;
    ads.scenes[1].bannerAdPosition = BannerAdPosition::TopRight;
    ads.ShowBanner(0);
    ads.ShowBanner(1);
    te.run(1.0);
    std::vector<engine::SceneObject*> banners;
    te->forEachObject(
        [&](engine::SceneObject& o) {
            if (o.name() == "AdBanner") banners.push_back(&o);
        },
        true);
    ASSERT_EQ(banners.size(), 2u);
    // The checks take the first banner found to be scene 0's and the second to be scene 1's.
    const auto bottom = banners[0]->worldMatrix().apply({0, 0});
    const auto topRight = banners[1]->worldMatrix().apply({0, 0});
    EXPECT_NEAR(bottom.x, 0, 1);
    // The canvas origin is its centre with y up, so the banner's lower edge is its centre minus
    // half its height. On a canvas 1920 high, a banner 100 high would have its centre at -910.
    EXPECT_NEAR(bottom.y - banners[0]->size().y / 2, -engine::kCanvasHeight / 2, 1);
    EXPECT_NEAR(topRight.x + banners[1]->size().x / 2, engine::kCanvasWidth / 2, 1);
    EXPECT_NEAR(topRight.y + banners[1]->size().y / 2, engine::kCanvasHeight / 2, 1);
    ads.HideBanner(0);
    te.frames(1);
    // Hiding only deactivates the object, so the pointer can still be read. After DestroyBanner
    // the second pointer must not be used.
    EXPECT_FALSE(banners[0]->activeSelf());
    ads.DestroyBanner(1);
    te.frames(2);
    size_t left = 0;
    te->forEachObject([&](engine::SceneObject& o) {
        if (o.name() == "AdBanner") ++left;
    });
    // The one left is the hidden banner of scene 0.
    EXPECT_EQ(left, 1u);
}

}  // namespace
