// The two network adapters and the medium rectangle on their own: retries of
// failed loads, the next ad after one closes or fails to show, and the banner
// sizes and positions in the network's terms.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ads/admob_ads_controller.h"
#include "ads/banner_mapping.h"
#include "ads/facade_fixture.h"
#include "ads/mrec_ad_controller.h"
#include "ads/unity_ads_controller.h"

using namespace VelmoraStudio;

namespace {

// Networks that fill, and a viewer who watches every ad to its end.
adsdk::BehaviourProfile watchingProfile() {
    auto p = adtest::readyProfile();
    p.viewer = adsdk::ViewerAction::WatchToEnd;
    return p;
}

// Drives the adapters against a simulated hub by hand: time moves only in advance(), and network
// behaviour changes when an edited profile is passed to the hub. A test calls makeAdapters()
// before it touches admob or unity, which are null until then.
class AdapterTest : public ::testing::Test {
public:
    // Pumps the hub in steps of a sixtieth of a second, so advance(2) is about 120 pumps. Work
    // that a callback starts, such as a retry after a failed load, thus gets its own later pumps
    // within the same call. The last step is cut short by min(), so now ends exactly on end.
    void advance(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            now = std::min(end, now + 1.0 / 60.0);
            hub.pump(now);
        }
    }
    // Switches both networks between filling every request and filling none. The other profile
    // values stay as the test set them.
    void fill(bool fills) {
        profile.admob.fillRate = profile.unity.fillRate = fills ? 1.0 : 0.0;
        hub.setProfile(profile);
    }
    // Both adapters with retries on: two retries a second apart.
    void makeAdapters() {
        admob =
            std::make_unique<AdmobAdsController>(hub, TestAdUnits{"test-banner", "test-inter", "test-rewarded", ""});
        unity = std::make_unique<UnityAdsController>(hub);
        unity->gameId = "game";
        // The casts give both elements the same base pointer type, without which the loop's list
        // has no single type to deduce.
        for (AdNetworkBase* a : {static_cast<AdNetworkBase*>(admob.get()), static_cast<AdNetworkBase*>(unity.get())}) {
            a->recheckAfterLoadFailed = true;
            a->maxRecheckCount = 2;
            a->recheckInterval = 1.0f;
        }
    }

    adtest::LogCapture log;
    adsdk::BehaviourProfile profile = watchingProfile();
    // Declared before the adapters, so it is destroyed after them; they are constructed on it.
    adsdk::AdSdkHub hub;
    double now = 0;
    std::unique_ptr<AdmobAdsController> admob;
    std::unique_ptr<UnityAdsController> unity;
};

// One ad kind as the retry test sees it: how to ask for a load, how to consume a loaded ad, where
// its retry counter is and which log text marks a failed load. The name also becomes the suffix of
// the test's name, so it may hold only letters, digits and underscores.
struct RetryRow {
    const char* name;
    // Asks for the first load (after the network's initialisation).
    std::function<void(AdapterTest&)> load;
    // Uses the loaded ad up, which asks for the next one.
    std::function<void(AdapterTest&)> useUp;
    std::function<int(AdapterTest&)> counter;
    const char* failureLine;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const RetryRow& row, std::ostream* os) { *os << row.name; }

const RetryRow kRetryRows[] = {
    {"AdmobBanner", [](AdapterTest& t) { t.admob->ShowBanner(0, BannerAdSize::StandardBanner, BannerAdPosition::Top); },
     [](AdapterTest& t) { t.admob->ShowBanner(0, BannerAdSize::StandardBanner, BannerAdPosition::Top); },
     [](AdapterTest& t) { return t.admob->bannerRecheckCounter; }, "Banner Failed to load: "},
    {"AdmobInterstitial", [](AdapterTest& t) { t.admob->LoadInterstitial(); },
     [](AdapterTest& t) { t.admob->ShowInterstitial(); }, [](AdapterTest& t) { return t.admob->interRecheckCounter; },
     "Interstitial ad failed to load an ad with error : "},
    {"AdmobRewarded", [](AdapterTest& t) { t.admob->LoadRewardedVideo(); },
     [](AdapterTest& t) { t.admob->ShowRewardedVideo([] {}); },
     [](AdapterTest& t) { return t.admob->rewardedRecheckCounter; }, "Rewarded ad failed to load an ad with error : "},
    // Its first interstitial is in already: showing it asks for the next.
    {"UnityInterstitial",
     [](AdapterTest& t) {
         // The test calls this twice. The first time an interstitial is loaded, so showing it sets
         // off the next load. The second time the failed loads have left none, so the load is
         // asked for directly.
         if (t.unity->IsInterstitialLoaded()) t.unity->ShowInterstitial();
         else t.unity->LoadInterstitial();
     },
     [](AdapterTest& t) { t.unity->ShowInterstitial(); }, [](AdapterTest& t) { return t.unity->interRecheckCounter; },
     "UnityAds Interstitial Failed to Load! Error: NO_FILL"},
    {"UnityRewarded", [](AdapterTest& t) { t.unity->LoadRewardedVideo(); },
     [](AdapterTest& t) { t.unity->ShowRewardedVideo([] {}); },
     [](AdapterTest& t) { return t.unity->rewardedRecheckCounter; },
     "UnityAds Rewarded Failed to Load! Error: NO_FILL"},
};

class AdapterRetry : public AdapterTest, public ::testing::WithParamInterface<RetryRow> {};

// A failed load is tried again a retry interval later, at most the retry
// count times in a row; a load that succeeds gives the kind its retries back.
TEST_P(AdapterRetry, RetriesUpToTheCountAndASuccessResetsIt) {
    // Three phases: loads fail until the retries are spent, one load succeeds, then loads fail
    // again. The last phase must log as many failures as the first, which it can do only if the
    // success put the counter back to 0.
    const auto& row = GetParam();
    makeAdapters();
    fill(true);
    admob->Init();
    unity->Init();
    advance(2);  // both networks ready, their first interstitials in
    fill(false);
    log.clear();
    row.load(*this);
    // The retries come about one and two seconds after the first failure. The rest of the ten
    // seconds shows that no fourth attempt follows.
    advance(10);
    EXPECT_EQ(log.count(row.failureLine), 3u) << "one load and two retries";
    EXPECT_EQ(row.counter(*this), 2);

    fill(true);
    // Spent retries do not block a load that is asked for from outside.
    row.load(*this);
    advance(2);
    EXPECT_EQ(row.counter(*this), 0);

    fill(false);
    // Cleared so that the count below holds only failures from after the success.
    log.clear();
    row.useUp(*this);
    // The window has to cover a full-screen ad being watched to its end as well as the failed load
    // and both retries.
    advance(12);
    EXPECT_EQ(log.count(row.failureLine), 3u) << "the retries are back after a success";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdapterRetry, ::testing::ValuesIn(kRetryRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The splash asks for a rewarded video before the second network is ready:
// that load spends no retry, and the video loads once the network is ready.
TEST_F(AdapterTest, AUnityLoadAskedBeforeInitialisationSpendsNoRetry) {
    // The load asked for at 0 fails by 0.6, while initialisation lasts until 1.0. A load begun at
    // that point takes until 1.5, so it is in when the second advance ends at 1.6.
    profile.unity.initLatency = 1.0;
    profile.unity.loadLatency = 0.5;
    hub.setProfile(profile);
    makeAdapters();
    unity->Init();
    unity->LoadRewardedVideo();
    advance(0.6);
    EXPECT_TRUE(log.has("UnityAds Rewarded Failed to Load! Error: INITIALIZE_FAILED"));
    // Retries are switched on with a count of 2, so a 0 here means that this kind of failure was
    // not counted as one.
    EXPECT_EQ(unity->rewardedRecheckCounter, 0);
    advance(1.0);
    EXPECT_TRUE(unity->IsRewardedVideoLoaded());
    EXPECT_EQ(unity->rewardedRecheckCounter, 0);
}

// One ad kind as the reload tests see it. The load function serves the kinds that have nothing
// ready after a failed show; the others must recover without being asked.
struct ReloadRow {
    const char* name;
    std::function<void(AdapterTest&)> load;
    std::function<void(AdapterTest&)> show;
    std::function<bool(AdapterTest&)> ready;
    bool readyAfterShowFailure;  // the second network asks no load after a failed show
};

void PrintTo(const ReloadRow& row, std::ostream* os) { *os << row.name; }

const ReloadRow kReloadRows[] = {
    {"AdmobInterstitial", [](AdapterTest& t) { t.admob->LoadInterstitial(); },
     [](AdapterTest& t) { t.admob->ShowInterstitial(); },
     [](AdapterTest& t) { return t.admob->IsInterstitialLoaded(); }, true},
    {"AdmobRewarded", [](AdapterTest& t) { t.admob->LoadRewardedVideo(); },
     [](AdapterTest& t) { t.admob->ShowRewardedVideo([] {}); },
     [](AdapterTest& t) { return t.admob->IsRewardedVideoLoaded(); }, true},
    {"UnityInterstitial", [](AdapterTest& t) { t.unity->LoadInterstitial(); },
     [](AdapterTest& t) { t.unity->ShowInterstitial(); },
     [](AdapterTest& t) { return t.unity->IsInterstitialLoaded(); }, false},
    {"UnityRewarded", [](AdapterTest& t) { t.unity->LoadRewardedVideo(); },
     [](AdapterTest& t) { t.unity->ShowRewardedVideo([] {}); },
     [](AdapterTest& t) { return t.unity->IsRewardedVideoLoaded(); }, false},
};

class AdapterReload : public AdapterTest, public ::testing::WithParamInterface<ReloadRow> {
protected:
    // Rewarded videos are asked for once the networks have had a second to initialise.
    // Interstitials are not asked for, because Init() brings the first ones. The closing assertion
    // checks the kind under test.
    void startWithEverythingLoaded() {
        makeAdapters();
        admob->Init();
        unity->Init();
        advance(1);
        admob->LoadRewardedVideo();
        unity->LoadRewardedVideo();
        advance(1);
        ASSERT_TRUE(GetParam().ready(*this));
    }
};

TEST_P(AdapterReload, TheNextAdLoadsByItselfAfterOneCloses) {
    startWithEverythingLoaded();
    GetParam().show(*this);
    advance(0.1);
    ASSERT_TRUE(hub.fullScreen());
    // An ad on screen no longer counts as ready, so the later true can only come from a newly
    // loaded one.
    EXPECT_FALSE(GetParam().ready(*this));
    advance(8);  // the viewer ends it, and a new one loads
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(GetParam().ready(*this));
}

// The show fails, not the load: fill rates are untouched, so a replacement can load wherever the
// adapter asks for one. The three seconds give it time to arrive before readiness is compared with
// the row.
TEST_P(AdapterReload, AfterAShowFailure) {
    startWithEverythingLoaded();
    profile.admob.showFailureRate = profile.unity.showFailureRate = 1.0;
    hub.setProfile(profile);
    GetParam().show(*this);
    advance(3);
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_EQ(GetParam().ready(*this), GetParam().readyAfterShowFailure);
    // Where nothing is ready, the next load asked for brings one.
    if (!GetParam().readyAfterShowFailure) {
        GetParam().load(*this);
        advance(1);
        EXPECT_TRUE(GetParam().ready(*this));
    }
    // With shows working again, the ad that is ready now must really appear, which proves it is
    // more than a flag left over from the failed one.
    profile.admob.showFailureRate = profile.unity.showFailureRate = 0.0;
    hub.setProfile(profile);
    GetParam().show(*this);
    advance(0.1);
    EXPECT_TRUE(hub.fullScreen());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdapterReload, ::testing::ValuesIn(kReloadRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BannerMapping, EverySizeAndPositionInTheNetworksTerms) {
    using adsdk::BannerPosition;
    using adsdk::BannerSize;
    // The large banner maps to the medium rectangle. 7 is no enumerator and stands for a bad value
    // cast to the enum, which falls back to the standard size.
    const std::pair<BannerAdSize, BannerSize> sizes[] = {
        {BannerAdSize::StandardBanner, BannerSize::Standard},
        {BannerAdSize::AdaptiveBanner, BannerSize::AnchoredAdaptive},
        {BannerAdSize::LargeBanner, BannerSize::MediumRectangle},
        {static_cast<BannerAdSize>(7), BannerSize::Standard},
    };
    for (const auto& [size, sdk] : sizes) EXPECT_EQ(toSdkSize(size), sdk) << static_cast<int>(size);
    // As with the sizes, a value outside the enum has a fallback: -1 becomes Top.
    const std::pair<BannerAdPosition, BannerPosition> positions[] = {
        {BannerAdPosition::Top, BannerPosition::Top},
        {BannerAdPosition::TopLeft, BannerPosition::TopLeft},
        {BannerAdPosition::TopRight, BannerPosition::TopRight},
        {BannerAdPosition::Bottom, BannerPosition::Bottom},
        {BannerAdPosition::BottomLeft, BannerPosition::BottomLeft},
        {BannerAdPosition::BottomRight, BannerPosition::BottomRight},
        {static_cast<BannerAdPosition>(-1), BannerPosition::Top},
    };
    for (const auto& [position, sdk] : positions) EXPECT_EQ(toSdkPosition(position), sdk) << static_cast<int>(position);
}

class MrecTest : public adtest::FacadeTest {
protected:
    // The base fixture is set up first and the banner id is assigned before attach(), so the
    // controller is complete when a test first shows a banner.
    void SetUp() override {
        FacadeTest::SetUp();
        mrec.bannerId = "mrec-unit";
        mrec.attach(hub, ads);
    }
    // Returns null for no banner and also for more than one, so a non-null result proves that no
    // second view was left behind.
    const adsdk::BannerSlot* onlyBanner() const {
        return hub.banners().size() == 1 ? &hub.banners().begin()->second : nullptr;
    }
    MrecAdController mrec;
};

TEST_F(MrecTest, ShownThenDestroyed) {
    mrec.ShowBanner();
    advance(1);
    const auto* banner = onlyBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->adUnitId, "mrec-unit");
    EXPECT_EQ(banner->size, adsdk::BannerSize::MediumRectangle);
    // ShowBanner() without arguments gives a medium rectangle at the bottom.
    EXPECT_EQ(banner->position, adsdk::BannerPosition::Bottom);
    EXPECT_TRUE(banner->visible);
    EXPECT_TRUE(log.has("Showing Large Banner ad..."));
    mrec.DestroyBanner();
    // No time passes after DestroyBanner(), so the removal has to take effect within the call.
    EXPECT_TRUE(hub.banners().empty());
    EXPECT_FALSE(mrec.bannerView);
    EXPECT_TRUE(log.has("Destroying Large Banner ad..."));
}

TEST_F(MrecTest, AnExistingViewIsShownAgainNotRebuilt) {
    mrec.ShowBanner();
    advance(1);
    // The key identifies the view in the hub. The same key after hiding and showing means the same
    // view, where a rebuilt one would get another.
    const int handle = hub.banners().begin()->first;
    mrec.HideBanner();
    EXPECT_TRUE(log.has("Hiding Large Banner ad..."));
    EXPECT_FALSE(onlyBanner()->visible);
    log.clear();
    mrec.ShowBanner();
    ASSERT_TRUE(onlyBanner());
    EXPECT_EQ(hub.banners().begin()->first, handle);
    EXPECT_TRUE(onlyBanner()->visible);
    // This line belongs to building a view, so its absence is the second sign that none was built.
    EXPECT_FALSE(log.has("Showing Large Banner ad..."));
}

TEST_F(MrecTest, ANewSizeAndPositionRebuildTheView) {
    mrec.ShowBanner();
    // Called before any time has passed, so the first view is replaced while it may still be
    // loading. onlyBanner() then fails if the old one survived beside the new.
    mrec.ShowBanner(BannerAdSize::AdaptiveBanner, BannerAdPosition::TopRight);
    advance(1);
    const auto* banner = onlyBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->size, adsdk::BannerSize::AnchoredAdaptive);
    EXPECT_EQ(banner->position, adsdk::BannerPosition::TopRight);
}

TEST_F(MrecTest, NothingIsShownWhileAdsAreStopped) {
    ads.stopShowingAds = true;
    // Both overloads are tried, since each can be called directly and has to respect the stop
    // flag.
    mrec.ShowBanner();
    mrec.ShowBanner(BannerAdSize::LargeBanner, BannerAdPosition::Top);
    advance(1);
    EXPECT_TRUE(hub.banners().empty());
    EXPECT_FALSE(mrec.bannerView);
}

}  // namespace
