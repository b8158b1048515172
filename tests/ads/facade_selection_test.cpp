// How the facade chooses a network for each request, and what it logs.
#include <string>
#include <vector>

#include "ads/admob_ads_controller.h"
#include "ads/facade_fixture.h"
#include "ads/loopback_server.h"
#include "ads/unity_ads_controller.h"

using namespace VelmoraStudio;
using adtest::FacadeTest;
using adtest::readyProfile;
using IA = InterstitialAdNetwork;

namespace {

// One row sets a mechanism, a sequence, a fail-over and which networks have ads to give. The
// requests run one after another on the same facade, so a row can follow the round-robin position
// as it moves from request to request.
struct SelectionCase {
    const char* name;
    AdShowMechanism mechanism;
    std::vector<IA> sequence;
    IA failOver;
    bool admobFills, unityFills;
    std::vector<std::string> shownPerRequest;  // network per request, "none" for nothing
};

// Priority walks its whole sequence within one request, while round robin tries a single entry and
// then moves on. With Admob empty, {Admob, Unity} and no fail-over, requests 0 and 2 land on Admob
// and give "none", while 1 and 3 land on Unity. With Unity as the fail-over, the turns on Admob
// are rescued, so that row reads "unity" throughout.
const SelectionCase kSelection[] = {
    {"PriorityTakesTheFirstReady",
     AdShowMechanism::Priority,
     {IA::Admob, IA::Unity},
     IA::Unity,
     true,
     true,
     {"admob", "admob"}},
    {"PrioritySkipsAnUnreadyNetwork",
     AdShowMechanism::Priority,
     {IA::Admob, IA::Unity},
     IA::Admob,
     false,
     true,
     {"unity", "unity"}},
    {"PriorityFallsToTheFailOver", AdShowMechanism::Priority, {IA::Unity}, IA::Admob, true, false, {"admob"}},
    {"NothingReadyShowsNothing",
     AdShowMechanism::Priority,
     {IA::Admob, IA::Unity},
     IA::Unity,
     false,
     false,
     {"none", "none"}},
    {"NetworksWithoutAdaptersArePassedOver",
     AdShowMechanism::Priority,
     {IA::Chartboost, IA::Facebook, IA::Unity},
     IA::Applovin,
     true,
     true,
     {"unity"}},
    {"RoundRobinAlternates",
     AdShowMechanism::RoundRobin,
     {IA::Admob, IA::Unity},
     IA::None,
     true,
     true,
     {"admob", "unity", "admob", "unity"}},
    {"RoundRobinMovesOnAfterAFailedAttempt",
     AdShowMechanism::RoundRobin,
     {IA::Admob, IA::Unity},
     IA::None,
     false,
     true,
     {"none", "unity", "none", "unity"}},
    {"RoundRobinFailsOver",
     AdShowMechanism::RoundRobin,
     {IA::Admob, IA::Unity},
     IA::Unity,
     false,
     true,
     {"unity", "unity", "unity"}},
    {"RoundRobinWithAnEmptySequenceUsesTheFailOver",
     AdShowMechanism::RoundRobin,
     {},
     IA::Admob,
     true,
     true,
     {"admob", "admob"}},
    {"AnUnknownMechanismGoesStraightToTheFailOver",
     static_cast<AdShowMechanism>(7),
     {IA::Admob},
     IA::Unity,
     true,
     true,
     {"unity"}},
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// SelectionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// FacadeTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class FacadeSelection : public FacadeTest, public ::testing::WithParamInterface<SelectionCase> {};

// The row is written into each scene, so the index passed to ShowInterstitial does not affect the
// outcome. This has to happen before start(), because StartUp builds the adapters from the
// networks the scenes name.
TEST_P(FacadeSelection, ShowsOnTheExpectedNetwork) {
    const auto& c = GetParam();
    ads.adShowMechanism = c.mechanism;
    for (auto& scene : ads.scenes) {
        scene.interstitialAdSequence = c.sequence;
        scene.failOverInterstitialAd = c.failOver;
        // Both adapters exist in every case, whatever this scene names.
        scene.rewardedVideoAdSequence = {RewardedVideoAdNetwork::Admob, RewardedVideoAdNetwork::Unity};
    }
    int shownEvents = 0;
    // The event list is static and the lambda holds a reference to a local. TearDown clears the
    // list, so the callback cannot reach into a later test.
    VelmoraAds::OnInterstitialAdShown.add([&] { ++shownEvents; });
    start(readyProfile(c.admobFills, c.unityFills));
    int expectedEvents = 0;
    for (size_t r = 0; r < c.shownPerRequest.size(); ++r) {
        ads.ShowInterstitial(1);
        // finishShownAd closes the ad and runs one more simulated second, which lets the network
        // reload. Rows that expect the same network twice in a row, such as {"admob", "admob"},
        // depend on that reload.
        EXPECT_EQ(finishShownAd(), c.shownPerRequest[r]) << "request " << r;
        if (c.shownPerRequest[r] != "none") ++expectedEvents;
    }
    // Requests that showed nothing must raise no event: {"none", "unity", "none", "unity"} expects
    // 2 events from 4 requests.
    EXPECT_EQ(shownEvents, expectedEvents);
}

// The row name becomes the end of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FacadeSelection, ::testing::ValuesIn(kSelection),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeTest, RoundRobinPositionIsSharedAcrossScenes) {
    ads.adShowMechanism = AdShowMechanism::RoundRobin;
    start();
    ads.ShowInterstitial(1);
    EXPECT_EQ(finishShownAd(), "admob");
    ads.ShowInterstitial(3);
    EXPECT_EQ(finishShownAd(), "unity");
    // The index went 0, 1 and back to 0 over two requests on different scenes, as it wraps after a
    // sequence of two entries.
    EXPECT_EQ(ads.roundRobinInterstitialAdIndex, 0);
    // The rewarded position is its own.
    ads.ShowRewardedVideo(0, [] {});
    // The default choice closes the ad early. That is enough here, since the test looks at the
    // network and not at the reward.
    EXPECT_EQ(finishShownAd(), "unity");
    ads.ShowRewardedVideo(2, [] {});
    EXPECT_EQ(finishShownAd(), "admob");
}

// Scene 2 is set up to pass through three outcomes in one request: Chartboost has no adapter,
// Admob has one but no ad to show, and Unity steps in as the fail-over. The banner on scene 0
// still logs success with Admob's fill rate at 0, so that line reports the request and not a
// filled banner.
TEST_F(FacadeTest, LogsEachStepInTheExactWords) {
    ads.scenes[2].interstitialAdSequence = {IA::Chartboost, IA::Admob};
    ads.scenes[2].failOverInterstitialAd = IA::Unity;
    ads.scenes[2].bannerAd = BannerAdNetwork::None;
    start(readyProfile(false, true));
    // Drops the start-up lines, so that the comparison below covers just the calls that follow.
    log.clear();
    ads.ShowInterstitial(2);
    ads.ShowBanner(2);
    ads.ShowBanner(0);
    ads.HideBanner(0);
    ads.DestroyBanner(0);
    EXPECT_FALSE(ads.IsRewardedVideoLoaded(SceneName::ExtraScene3));
    const std::vector<std::string> expected{
        "<color=red><b>ERROR:</b></color> Couldn't find interstitial ad network <color=blue>Chartboost</color> at "
        "scene index 2",
        "<color=yellow><b>WARNING:</b></color> Couldn't load interstitial ad network "
        "<color=blue>VelmoraStudio.AdmobAdsController</color> at scene index 2. Trying for another network",
        "<color=green><b>SUCCESS:</b></color> Showing failover interstitial ad "
        "<color=blue>VelmoraStudio.UnityAdsController</color> at scene index 2",
        "<color=red><b>ERROR:</b></color> Couldn't find banner ad network <color=blue>None</color> at scene index 2",
        "<color=green><b>SUCCESS:</b></color> Showing banner ad <color=blue>VelmoraStudio.AdmobAdsController</color> "
        "at scene index 0",
        "<color=green><b>SUCCESS:</b></color> Hiding banner ad <color=blue>VelmoraStudio.AdmobAdsController</color> at "
        "scene index 0",
        "<color=green><b>SUCCESS:</b></color> Destroying banner ad "
        "<color=blue>VelmoraStudio.AdmobAdsController</color> at scene index 0",
        "<color=red><b>ERROR:</b></color> Scene/Placeholder not found! <color=blue>",
    };
    // Comparing the whole list also catches an extra, missing or reordered line, which a search
    // for single lines would let through.
    EXPECT_EQ(log.lines(), expected);
}

// Calls StartUp directly, because start() would run the clock well past the moment being checked.
// The first line comes from the empty LINK_BASE set in SetUp. The first network starts inside
// StartUp, before the hub is pumped at all.
TEST_F(FacadeTest, StartUpLogsAndStartsNetworksOneSecondApart) {
    hub.setProfile(readyProfile());
    ads.StartUp(hub);
    const std::vector<std::string> first{
        "ERROR: Couldn't download the json. Invalid server address \"\"",
        "Trying to caching ad networks",
        "Initializing Start... ",
        "Initializing Network: VelmoraStudio.AdmobAdsController",
        "AdmobAdsController Init() Called!",
    };
    EXPECT_EQ(log.lines(), first);
    advance(0.9);
    EXPECT_FALSE(log.has("Initializing Network: VelmoraStudio.UnityAdsController"));
    // 0.9 s and 0.2 s add up to 1.1 s, so the second network's start falls between the two checks.
    advance(0.2);
    EXPECT_TRUE(log.has("Initializing Network: VelmoraStudio.UnityAdsController"));
    EXPECT_TRUE(log.has("UnityAdsController Init() Called!"));
}

// Which adapters the registry holds, in which order.
TEST_F(FacadeTest, RegistryHoldsOneAdapterPerClassInOrderOfFirstUse) {
    struct Case {
        std::vector<Scene> scenes;
        std::vector<std::string> classes;
    };
    Scene unityFirst;
    unityFirst.bannerAd = BannerAdNetwork::Facebook;
    // The repeated Unity must not add a second adapter, and the Facebook banner ahead of it adds
    // none, so the order is Unity, then Admob.
    unityFirst.interstitialAdSequence = {IA::Unity, IA::Admob, IA::Unity};
    Scene noAdapters;
    noAdapters.bannerAd = BannerAdNetwork::Applovin;
    noAdapters.interstitialAdSequence = {IA::Chartboost, IA::Applovin, IA::Facebook, IA::None};
    noAdapters.failOverInterstitialAd = IA::Facebook;
    noAdapters.rewardedVideoAdSequence = {RewardedVideoAdNetwork::Chartboost};
    Scene bannerOnly;
    bannerOnly.bannerAd = BannerAdNetwork::Admob;
    const Case cases[] = {
        {ads.scenes, {"VelmoraStudio.AdmobAdsController", "VelmoraStudio.UnityAdsController"}},
        {{unityFirst, unityFirst}, {"VelmoraStudio.UnityAdsController", "VelmoraStudio.AdmobAdsController"}},
        {{noAdapters}, {}},
        {{bannerOnly, bannerOnly}, {"VelmoraStudio.AdmobAdsController"}},
    };
    for (const auto& c : cases) {
        // Each case needs its own facade, because StartUp fills the registry. The assignment
        // through the base class replaces the configuration part alone, and the hub is not pumped,
        // so the list is what StartUp itself built.
        VelmoraAds fresh;
        static_cast<AdsConfiguration&>(fresh) = adtest::gameLikeConfiguration();
        fresh.scenes = c.scenes;
        fresh.StartUp(hub);
        std::vector<std::string> classes;
        for (auto& n : fresh.adNetworks) classes.push_back(n->className());
        EXPECT_EQ(classes, c.classes);
    }
}

TEST_F(FacadeTest, IdsAndSettingsReachTheAdapters) {
    // With test ads left on, the test units would replace the configured Admob ids checked below.
    ads.useTestAds = false;
    ads.settings = {true, 5, 2.5f};
    start();
    // The lookup goes by exact type, which is what makes the static_cast valid. A null result
    // stays null through the cast and is stopped by the assertion.
    auto* admob = static_cast<AdmobAdsController*>(ads.FindAdnetworkFromNetworksList(typeid(AdmobAdsController)));
    auto* unity = static_cast<UnityAdsController*>(ads.FindAdnetworkFromNetworksList(typeid(UnityAdsController)));
    ASSERT_TRUE(admob && unity);
    EXPECT_EQ(admob->bannerId, "configured-admobBannerId");
    EXPECT_EQ(admob->interstitialId, "configured-admobInterstitialId");
    EXPECT_EQ(admob->rewardedVideoId, "configured-admobRewardedVideoId");
    EXPECT_EQ(unity->gameId, "configured-unityAdsGameId");
    EXPECT_EQ(unity->interstitialPlacementId, "configured-unityAdsInterstitialPlacementId");
    EXPECT_EQ(unity->rewardedVideoPlacementId, "configured-unityAdsRewardedPlacementId");
    EXPECT_FALSE(admob->isTestMode);
    EXPECT_FALSE(unity->isTestMode);
    // Both pointers are cast to the base because a braced list in a range-for needs a single
    // element type.
    for (auto* n : {static_cast<AdNetworkBase*>(admob), static_cast<AdNetworkBase*>(unity)}) {
        EXPECT_TRUE(n->recheckAfterLoadFailed);
        EXPECT_EQ(n->maxRecheckCount, 5);
        EXPECT_FLOAT_EQ(n->recheckInterval, 2.5f);
    }
}

TEST_F(FacadeTest, TestModeReplacesTheFirstNetworksUnitsAtInit) {
    start();
    auto* admob = static_cast<AdmobAdsController*>(ads.FindAdnetworkFromNetworksList(typeid(AdmobAdsController)));
    ASSERT_TRUE(admob);
    EXPECT_EQ(admob->interstitialId, "test-interstitial");
    ads.ShowInterstitial(0);
    ASSERT_TRUE(hub.fullScreen());
    // Checks the ad on screen as well as the adapter's field, which shows that the id was replaced
    // before the ad was requested.
    EXPECT_EQ(hub.fullScreen()->adUnitId, "test-interstitial");
}

// The three ways ads stop, and what each leaves available.
TEST_F(FacadeTest, StopFromConfigurationCreatesNoAdapterAtAll) {
    // Set before start(), so StartUp sees the switch and leaves the registry empty. The calls that
    // follow, including the rewarded load inside start(), must then cope with having no adapter.
    ads.stopShowingAds = true;
    start();
    EXPECT_TRUE(ads.adNetworks.empty());
    bool rewarded = false;
    ads.ShowRewardedVideo(0, [&] { rewarded = true; });
    ads.ShowInterstitial(0);
    ads.ShowBanner(0);
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(hub.banners().empty());
    EXPECT_FALSE(ads.IsInterstitialLoaded(0));
    EXPECT_FALSE(ads.IsRewardedVideoLoaded(0));
    // Gives a delayed reward callback ten simulated seconds to turn up before the check that it
    // did not run.
    advance(10);
    EXPECT_FALSE(rewarded);
}

TEST_F(FacadeTest, StopFromTheServerKeepsRewardedVideos) {
    adtest::LoopbackServer server(adtest::answering(R"({"hide_ads":"1","serving_affected_version":"0"})"));
    // Must come before start(), since the fetch runs inside StartUp. Unlike the switch in the
    // configuration, the server's switch leaves both adapters in place, which is why a rewarded
    // video can still play.
    ServerCommunicator::LINK_BASE = server.linkBase();
    start();
    EXPECT_TRUE(ads.stopShowingAds);
    EXPECT_EQ(ads.adNetworks.size(), 2u);
    ads.ShowInterstitial(0);
    EXPECT_EQ(finishShownAd(), "none");
    ads.ShowBanner(0);
    EXPECT_TRUE(hub.banners().empty());
    int paid = 0;
    ads.ShowRewardedVideo(0, [&] { ++paid; });
    // The viewer watches to the end here, because the reward is what is being counted.
    EXPECT_EQ(finishShownAd(adsdk::ViewerChoice::WatchToEnd), "unity");
    EXPECT_EQ(paid, 1);
}

TEST_F(FacadeTest, HideAllAdsKeepsRewardedVideos) {
    start();
    ads.ShowBanner(0);
    advance(1);
    ASSERT_EQ(hub.banners().size(), 1u);
    EXPECT_TRUE(hub.banners().begin()->second.visible);
    ads.HideAllAds();
    EXPECT_TRUE(ads.stopShowingAds);
    // The banner is hidden but not destroyed: its entry stays in the hub, and the count of 1 below
    // shows that the later request for scene 1 added none.
    EXPECT_FALSE(hub.banners().begin()->second.visible);
    ads.ShowInterstitial(0);
    EXPECT_EQ(finishShownAd(), "none");
    ads.ShowBanner(1);
    EXPECT_EQ(hub.banners().size(), 1u);
    int paid = 0;
    ads.ShowRewardedVideo(0, [&] { ++paid; });
    EXPECT_EQ(finishShownAd(adsdk::ViewerChoice::WatchToEnd), "unity");
    EXPECT_EQ(paid, 1);
}

TEST_F(FacadeTest, IndexOutsideTheTableDoesNothing) {
    // Leaves indexes 0 and 1 valid, so 3 lies past the end and -1 before the start. Both must
    // return without touching the table or calling the reward.
    ads.scenes.resize(2);  // a short table, as the server may send
    start();
    bool paid = false;
    ads.ShowInterstitial(3);
    ads.ShowRewardedVideo(3, [&] { paid = true; });
    ads.ShowBanner(-1);
    EXPECT_FALSE(ads.IsInterstitialLoaded(3));
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_TRUE(log.has("ad scene index 3 is outside the scene table of 2 entries"));
    EXPECT_FALSE(paid);
}

TEST_F(FacadeTest, ReadinessCoversSequenceAndFailOver) {
    ads.scenes[0].interstitialAdSequence = {IA::Facebook};
    ads.scenes[0].failOverInterstitialAd = IA::Unity;
    start(readyProfile(true, false));
    EXPECT_FALSE(ads.IsInterstitialLoaded(0));  // Unity never fills; Facebook has no adapter
    // Changed after start-up on purpose: readiness reads the scene table at the time of the call,
    // and the Admob adapter already exists.
    ads.scenes[0].failOverInterstitialAd = IA::Admob;
    EXPECT_TRUE(ads.IsInterstitialLoaded(0));
    ads.stopShowingAds = true;  // readiness ignores the switch
    EXPECT_TRUE(ads.IsInterstitialLoaded(SceneName::MainMenu));
}

TEST_F(FacadeTest, EachShowOnTheSameSceneBuildsAFreshBanner) {
    start();
    ads.ShowBanner(0);
    // Keeps the id by value, because the second ShowBanner removes this entry. An unchanged count
    // with a different id proves that the view was rebuilt and not reused.
    const int first = hub.banners().begin()->first;
    ads.ShowBanner(0);
    ASSERT_EQ(hub.banners().size(), 1u);
    EXPECT_NE(hub.banners().begin()->first, first);
    ads.ShowBanner(SceneName::FinalScene);  // index 3: its own view
    EXPECT_EQ(hub.banners().size(), 2u);
    ads.DestroyBanner(SceneName::MainMenu);
    EXPECT_EQ(hub.banners().size(), 1u);
}

}  // namespace
