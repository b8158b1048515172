// App-open ads: after launch, on returning to the game, never right after
// another full-screen ad and never once four hours old.
#include "ads/app_open_ad_manager.h"
#include "ads/facade_fixture.h"

using namespace VelmoraStudio;

namespace {

class AppOpenTest : public adtest::FacadeTest {
protected:
    // The openad scene is appended last, after those of the base fixture, so the indexes of the
    // others do not move and one test can remove it with pop_back(). The test ad unit id and the
    // time source are set before attach(), and OnEnable() follows it.
    void SetUp() override {
        FacadeTest::SetUp();
        Scene openad;
        openad.name = SceneName::openad;
        ads.scenes.push_back(openad);
        manager.testAdUnitId = "test-app-open";
        // Reads wallClock at each call, so a test ages an ad by changing that variable.
        app.setTimeSource([this] { return wallClock; });
        manager.attach(hub, ads, app);
        manager.OnEnable();
        // Focus changes that the hub causes, such as an ad closing, reach the manager by the same
        // method that leaveAndReturn() calls directly.
        hub.setFocusListener([this](bool focus) { manager.OnApplicationFocus(focus); });
    }
    // Starts the facade before the manager, then allows 2.5 seconds for the first app-open ad to
    // load. Flags that must apply from launch are set before this call.
    void launch(const adsdk::BehaviourProfile& profile = adtest::readyProfile()) {
        start(profile);
        manager.Start();
        advance(2.5);
    }
    bool appOpenShowing() const { return hub.fullScreen() && hub.fullScreen()->kind == adsdk::FullScreenKind::AppOpen; }
    // The player leaves the game and comes back.
    void leaveAndReturn() {
        manager.OnApplicationFocus(false);
        manager.OnApplicationFocus(true);
        advance(0.1);
    }

    engine::AppServices app;
    // Only differences from this value matter to the tests.
    std::time_t wallClock = 1'800'000'000;
    AppOpenAdManager manager;
};

TEST_F(AppOpenTest, ShownAfterLaunchWhenReady) {
    launch();
    ASSERT_TRUE(manager.appOpenAd);
    EXPECT_EQ(manager.AD_UNIT_ID, "test-app-open");
    manager.ShowAdIfAvailable();
    advance(0.1);
    EXPECT_TRUE(appOpenShowing());
    EXPECT_TRUE(manager.isShowingAd);
    // A second request while the ad is up is turned away with a log line and does not present
    // another.
    manager.ShowAdIfAvailable();
    EXPECT_TRUE(log.has("App Open Ad already showing..."));
    log.clear();
    hub.choose(adsdk::ViewerChoice::CloseEarly);
    advance(1.0);
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_TRUE(log.has("Closed app open ad"));
    // The banner of ad scene 0 is rebuilt, and the next ad is on its way.
    EXPECT_TRUE(
        log.has("<color=green><b>SUCCESS:</b></color> Destroying banner ad "
                "<color=blue>VelmoraStudio.AdmobAdsController</color> at scene index 0"));
    EXPECT_TRUE(
        log.has("<color=green><b>SUCCESS:</b></color> Showing banner ad "
                "<color=blue>VelmoraStudio.AdmobAdsController</color> at scene index 0"));
    EXPECT_TRUE(manager.appOpenAd);
}

struct SuppressionCase {
    const char* name;
    bool rewarded;
};

class AppOpenSuppression : public AppOpenTest, public ::testing::WithParamInterface<SuppressionCase> {};

TEST_P(AppOpenSuppression, FocusGainAfterAnotherFullScreenAdShowsNothingThenRearms) {
    launch();
    // The app-open ad is loaded and the other kind goes up first, clearing canShowAppOpenAd. The
    // focus gain on closing is used up setting it again, so nothing shows; the next return finds
    // it set and shows the ad.
    if (GetParam().rewarded) ads.ShowRewardedVideo(0, [] {});
    else ads.ShowInterstitial(0);
    ASSERT_TRUE(hub.fullScreen());
    EXPECT_FALSE(manager.canShowAppOpenAd);
    // Closing it hands focus back to the game through the network.
    hub.choose(adsdk::ViewerChoice::WatchToEnd);
    advance(0.5);
    EXPECT_TRUE(log.has("App focus state changed to : True"));
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(manager.canShowAppOpenAd);
    leaveAndReturn();
    EXPECT_TRUE(appOpenShowing());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AppOpenSuppression,
                         ::testing::Values(SuppressionCase{"Interstitial", false}, SuppressionCase{"Rewarded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four hours on the wall clock, whatever the game's own clock did meanwhile:
// a suspended device runs no frames.
TEST_F(AppOpenTest, NeverShownOnceFourHoursOldOnTheWallClock) {
    constexpr std::time_t fourHours = 4 * 3600;
    launch();
    ASSERT_TRUE(manager.appOpenAd);
    // The limit is 14400 seconds. An ad aged 14399 is still shown, while the fresh one, aged
    // exactly 14400, is not. advance() leaves wallClock alone, so both ages are exact.
    wallClock += fourHours - 1;
    leaveAndReturn();
    EXPECT_TRUE(appOpenShowing());
    hub.choose(adsdk::ViewerChoice::CloseEarly);
    advance(1.0);  // closed: a fresh ad loads
    ASSERT_TRUE(manager.appOpenAd);
    wallClock += fourHours;
    log.clear();
    leaveAndReturn();
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(log.has("App Open Ad not available!"));
}

TEST_F(AppOpenTest, GameTimeAloneNeverAgesTheAd) {
    launch();
    ASSERT_TRUE(manager.appOpenAd);
    // Game time jumps by 18000 seconds, past the limit, while wallClock stands still, so the ad
    // still counts as new.
    now += 5 * 3600;
    hub.pump(now);
    leaveAndReturn();
    EXPECT_TRUE(appOpenShowing());
}

TEST_F(AppOpenTest, PurchasingShowsNothingButRearms) {
    launch();
    manager.purchasingStarted = true;
    // Cleared by hand so that the test can see the return set it again. That first return shows
    // nothing because of the purchase; the second, with the purchase over, shows the ad.
    manager.canShowAppOpenAd = false;
    leaveAndReturn();
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(manager.canShowAppOpenAd);
    manager.purchasingStarted = false;
    leaveAndReturn();
    EXPECT_TRUE(appOpenShowing());
}

TEST_F(AppOpenTest, NoMatchingSceneEntryMeansNoAdEver) {
    // Removes the openad entry that SetUp() appended last. Without it no ad is loaded at launch,
    // so a return has nothing to show.
    ads.scenes.pop_back();
    launch();
    EXPECT_FALSE(manager.appOpenAd);
    leaveAndReturn();
    EXPECT_TRUE(log.has("App Open Ad not available!"));
    EXPECT_FALSE(hub.fullScreen());
}

TEST_F(AppOpenTest, StoppedAdsLoadAndShowNothing) {
    ads.stopShowingAds = true;
    launch();
    EXPECT_FALSE(manager.appOpenAd);
    // Called directly, so the refusal does not depend on a focus change.
    manager.ShowAdIfAvailable();
    EXPECT_FALSE(hub.fullScreen());
}

TEST_F(AppOpenTest, AFailureToPresentDropsTheAd) {
    auto profile = adtest::readyProfile();
    // Loading still succeeds, which the assertion after launch confirms; only presenting fails.
    profile.admob.showFailureRate = 1.0;
    launch(profile);
    ASSERT_TRUE(manager.appOpenAd);
    manager.ShowAdIfAvailable();
    advance(0.1);
    EXPECT_FALSE(manager.appOpenAd);
    EXPECT_TRUE(log.has("Failed to present the ad (reason: The ad could not be presented)"));
}

TEST_F(AppOpenTest, LoadFailuresAreLoggedInTheExactWords) {
    struct Case {
        std::vector<std::string> kinds;
        std::string line;
    };
    // The second case delivers neither an ad nor an error, which has its own message. Its two
    // spaces before "null" are part of the expected text.
    const Case cases[] = {
        {{"NoFill"}, "App open ad failed to load an ad with error : Ad failed to load: NoFill"},
        {{"NullResult"}, "Unexpected error: App open ad load event fired with  null ad and null error."},
    };
    for (const auto& c : cases) {
        auto profile = adtest::readyProfile(false, true);
        profile.admob.loadFailureKinds = c.kinds;
        hub.setProfile(profile);
        // Cleared for each case, so a line from the previous load cannot satisfy this one.
        log.clear();
        manager.LoadAd();
        advance(1.0);
        EXPECT_TRUE(log.has(c.line)) << c.line;
    }
}

}  // namespace
