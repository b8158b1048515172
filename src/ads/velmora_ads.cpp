/*
 * Serves the game's ad requests: it reads the settings, builds one adapter for each network type
 * the scene table names, and routes requests to them. Start-up runs from wake through
 * configureFromFiles to StartUp, which applies the server's values, creates and fills the
 * adapters, then initialises them in turn. After that a request names a scene by index or name,
 * the index is checked against the table, and the scene's entries pick the adapter from
 * adNetworks. Interstitial and rewarded shows share one template and differ in the Kind they pass.
 */
#include "ads/velmora_ads.h"

#include <exception>

#include "ads/ad_settings_file.h"
#include "ads/admob_ads_controller.h"
#include "ads/networks/ad_sdk_host.h"
#include "ads/server_communicator.h"
#include "ads/server_sync.h"
#include "ads/unity_ads_controller.h"
#include "engine/log.h"

namespace VelmoraStudio {

using engine::Log;

const std::string VelmoraAds::CURRENT_VERSION = "1.3.1";
MulticastEvent VelmoraAds::OnInterstitialAdShown;
MulticastEvent VelmoraAds::OnRewardedAdShown;
MulticastEvent VelmoraAds::OnRewardedVideoComplete;

namespace {

const std::string kError = "<color=red><b>ERROR:</b></color> ";
const std::string kSuccess = "<color=green><b>SUCCESS:</b></color> ";
const std::string kWarning = "<color=yellow><b>WARNING:</b></color> ";
const std::string kBlue = "<color=blue>";
const std::string kEnd = "</color>";

// Also closes the colour that the caller opened with kBlue before the network's name, so the two
// belong together in a message.
std::string atIndex(int i) { return kEnd + " at scene index " + std::to_string(i); }

// What differs between the two full-screen kinds; the selection rules are one.
struct InterstitialKind {
    static const auto& sequence(const Scene& s) { return s.interstitialAdSequence; }
    static auto failOver(const Scene& s) { return s.failOverInterstitialAd; }
    // Returned by reference, so showFullScreen advances the facade's own counter. Interstitials
    // and rewarded videos take turns separately.
    static int& position(VelmoraAds& ads) { return ads.roundRobinInterstitialAdIndex; }
    static AdNetworkBase* find(VelmoraAds& ads, InterstitialAdNetwork n) { return ads.FindInterstitialAdNetwork(n); }
    static bool ready(AdNetworkBase& a) { return a.IsInterstitialLoaded(); }
    // The callback is ignored, since an interstitial pays no reward.
    static void show(AdNetworkBase& a, std::function<void()>) { a.ShowInterstitial(); }
    static MulticastEvent& shownEvent() { return VelmoraAds::OnInterstitialAdShown; }
    // Once stopShowingAds is set, interstitials are refused before any lookup, while RewardedKind
    // sets this to false and still goes on to look for an ad.
    static constexpr bool honoursStop = true;
    static constexpr const char* shown = "Showing interstitial ad ";
    static constexpr const char* failOverShown = "Showing failover interstitial ad ";
    static constexpr const char* notReady = "Couldn't load interstitial ad network ";
    static constexpr const char* missing = "Couldn't find interstitial ad network ";
    static constexpr const char* showFailed = "Exception Occured during showing interstitial ad network ";
};

// Mirrors InterstitialKind member for member, because showFullScreen and anyReady reach everything
// through Kind; a member added to one and used there is needed in both.
struct RewardedKind {
    static const auto& sequence(const Scene& s) { return s.rewardedVideoAdSequence; }
    static auto failOver(const Scene& s) { return s.failOverRewardedAd; }
    static int& position(VelmoraAds& ads) { return ads.roundRobinRewardedVideoAdIndex; }
    static AdNetworkBase* find(VelmoraAds& ads, RewardedVideoAdNetwork n) { return ads.FindRewardedAdNetwork(n); }
    static bool ready(AdNetworkBase& a) { return a.IsRewardedVideoLoaded(); }
    static void show(AdNetworkBase& a, std::function<void()> onRewarded) {
        // Without a callback of its own, a show reports its reward through the shared event. A
        // caller that passes one replaces the event, so the event's listeners do not hear of that
        // reward from here.
        if (!onRewarded) onRewarded = [] { VelmoraAds::OnRewardedVideoComplete.raise(); };
        a.ShowRewardedVideo(std::move(onRewarded));
    }
    static MulticastEvent& shownEvent() { return VelmoraAds::OnRewardedAdShown; }
    static constexpr bool honoursStop = false;
    static constexpr const char* shown = "Showing rewarded video ad ";
    static constexpr const char* failOverShown = "Showing failover rewarded video ad ";
    static constexpr const char* notReady = "Couldn't load rewarded video ad network ";
    static constexpr const char* missing = "Couldn't find rewarded video ad network ";
    static constexpr const char* showFailed = "Exception Occured during showing rewarded ad network ";
};

// Failed means no show was started, as the adapter was missing or not ready, and the search may go
// on. Threw means a show was started and broke off; it ends the search just as Shown does, so no
// second ad is tried on top of it.
enum class Attempt { Shown, Failed, Threw };

}  // namespace

void VelmoraAds::wake() {
    // The base call comes first, because destroyed() is read for its result: a surplus copy must
    // not read the files or install the SDK again.
    PersistentSingleton<VelmoraAds>::wake();
    if (destroyed()) return;  // a later copy: the first facade keeps serving
    configureFromFiles();
}

void VelmoraAds::configureFromFiles() {
    auto& e = engine();
    const auto dir = e.config().assetsDir / "config";
    layerSettings_ = loadAdLayerSettings(dir / "ads.json");
    // The facade is itself an AdsConfiguration. The cast assigns that base part alone and leaves
    // the adapters and the hub pointer untouched, and the lines below then adjust single fields on
    // top of the file's values.
    static_cast<AdsConfiguration&>(*this) = layerSettings_.facade;
    // Filled before StartUp, because the server is asked for ids by this identifier. A value from
    // the settings file wins over the package id.
    if (bundleIdentifier.empty()) bundleIdentifier = e.app().packageId;
    testAdUnits = layerSettings_.testAdUnits;
    appVersion = e.app().version;
    ServerCommunicator::LINK_BASE = layerSettings_.linkBase;
    // Comes after the file's link base is set; the other way round, the file would overwrite the
    // override.
    if (auto it = e.config().settings.find("adServer"); it != e.config().settings.end()) overrideLinkBase(it->second);

    auto profile = loadBehaviourProfile(dir / "ads-sdk.json");
    // Deterministic under --seed, and different from one seed to the next.
    profile.seed = profile.seed * 1000003u + e.config().seed;
    // A person at the window taps the overlay's buttons; in headless and
    // scripted runs the profile's viewer acts, so a script plays the same
    // in a window as headless.
    if (e.config().settings.count(engine::kPersonAtWindowSetting)) profile.viewer = adsdk::ViewerAction::Person;
    StartUp(adsdk::installAdSdk(e, profile));
}

// Runs once: hub_ doubles as the started flag, and a later call returns at once even with another
// hub. The hub is held by address, so it has to outlive its use here.
void VelmoraAds::StartUp(adsdk::AdSdkHub& hub) {
    if (hub_) return;
    hub_ = &hub;
    // With ads already stopped by the settings, the server is not asked and no adapter is created,
    // so later requests find no network.
    if (stopShowingAds) return;
    // The order matters. The scene table decides which adapters exist, so the reply is applied
    // before they are cached; ids and settings are written into existing adapters, so they follow;
    // Init hands those ids to the networks, so it comes last.
    LoadIdsFromServer();
    CacheAllAdNetworks();
    AssignIdsToEachNetwork();
    ApplySettingsToEachNetwork();
    InitializeAdNetworks();
}

// The namespace qualifier is needed in these three: unqualified, the name would find the member
// itself and hide the free function.
void VelmoraAds::LoadIdsFromServer() { VelmoraStudio::LoadIdsFromServer(*this, appVersion); }
std::string VelmoraAds::GenerateAppDataJson() const { return VelmoraStudio::GenerateAppDataJson(*this); }
std::string VelmoraAds::SyncApp() { return VelmoraStudio::SyncApp(*this); }

// The order of first mention becomes the order of adNetworks, and so the order of initialisation.
// If the first scene has an Admob banner and the sequence Unity, Admob, the list ends as Admob,
// Unity.
void VelmoraAds::CacheAllAdNetworks() {
    Log::write("Trying to caching ad networks");
    for (const auto& scene : scenes) {
        CacheAdNetwork(scene.bannerAd);
        for (auto n : scene.interstitialAdSequence) CacheAdNetwork(n);
        CacheAdNetwork(scene.failOverInterstitialAd);
        for (auto n : scene.rewardedVideoAdSequence) CacheAdNetwork(n);
        CacheAdNetwork(scene.failOverRewardedAd);
    }
}

void VelmoraAds::CacheAdNetwork(BannerAdNetwork network) {
    // Admob is the one banner value with an adapter here; any other, None included, adds nothing.
    if (network == BannerAdNetwork::Admob)
        InsertAdNetworkToAdNetworksList(std::make_unique<AdmobAdsController>(*hub_, testAdUnits));
}

void VelmoraAds::CacheAdNetwork(InterstitialAdNetwork network) {
    if (network == InterstitialAdNetwork::Admob)
        InsertAdNetworkToAdNetworksList(std::make_unique<AdmobAdsController>(*hub_, testAdUnits));
    else if (network == InterstitialAdNetwork::Unity)
        InsertAdNetworkToAdNetworksList(std::make_unique<UnityAdsController>(*hub_));
}

void VelmoraAds::CacheAdNetwork(RewardedVideoAdNetwork network) {
    if (network == RewardedVideoAdNetwork::Admob)
        InsertAdNetworkToAdNetworksList(std::make_unique<AdmobAdsController>(*hub_, testAdUnits));
    else if (network == RewardedVideoAdNetwork::Unity)
        InsertAdNetworkToAdNetworksList(std::make_unique<UnityAdsController>(*hub_));
}

// Keeps one adapter per concrete type. The candidate is built before the check, and a duplicate is
// destroyed on return. Admob named as banner, interstitial and fail-over therefore ends as a
// single AdmobAdsController serving all three roles.
void VelmoraAds::InsertAdNetworkToAdNetworksList(std::unique_ptr<AdNetworkBase> network) {
    if (!network || FindAdnetworkFromNetworksList(typeid(*network))) return;
    adNetworks.push_back(std::move(network));
}

// Compares the exact dynamic type, so a class derived from an adapter would not match its base.
// The result still belongs to adNetworks, and null means that no such adapter was cached.
AdNetworkBase* VelmoraAds::FindAdnetworkFromNetworksList(const std::type_info& type) {
    for (auto& n : adNetworks)
        if (typeid(*n) == type) return n.get();
    return nullptr;
}

AdNetworkBase* VelmoraAds::FindBannerAdNetwork(BannerAdNetwork network) {
    return network == BannerAdNetwork::Admob ? FindAdnetworkFromNetworksList(typeid(AdmobAdsController)) : nullptr;
}

// Null covers both a value without an adapter, such as None, and a network the scene table did not
// name at start-up. Callers have to check for it.
AdNetworkBase* VelmoraAds::FindInterstitialAdNetwork(InterstitialAdNetwork network) {
    if (network == InterstitialAdNetwork::Admob) return FindAdnetworkFromNetworksList(typeid(AdmobAdsController));
    if (network == InterstitialAdNetwork::Unity) return FindAdnetworkFromNetworksList(typeid(UnityAdsController));
    return nullptr;
}

AdNetworkBase* VelmoraAds::FindRewardedAdNetwork(RewardedVideoAdNetwork network) {
    if (network == RewardedVideoAdNetwork::Admob) return FindAdnetworkFromNetworksList(typeid(AdmobAdsController));
    if (network == RewardedVideoAdNetwork::Unity) return FindAdnetworkFromNetworksList(typeid(UnityAdsController));
    return nullptr;
}

// The typeid test is what makes each static_cast valid. The Unity id strings are copied into the
// adapter, so a later change to adIds does not reach it until this runs again.
void VelmoraAds::AssignIdsToEachNetwork() {
    for (auto& n : adNetworks) {
        if (typeid(*n) == typeid(AdmobAdsController)) {
            auto& admob = static_cast<AdmobAdsController&>(*n);
            admob.bannerId = adIds.admobBannerId;
            admob.interstitialId = adIds.admobInterstitialId;
            admob.rewardedVideoId = adIds.admobRewardedVideoId;
            admob.isTestMode = useTestAds;
        } else if (typeid(*n) == typeid(UnityAdsController)) {
            auto& unity = static_cast<UnityAdsController&>(*n);
            unity.gameId = adIds.unityAdsGameId;
            unity.interstitialPlacementId = adIds.unityAdsInterstitialPlacementId;
            unity.rewardedVideoPlacementId = adIds.unityAdsRewardedPlacementId;
            unity.isTestMode = useTestAds;
        }
    }
}

// These fields sit in the base class, so every adapter takes them without a type test.
void VelmoraAds::ApplySettingsToEachNetwork() {
    for (auto& n : adNetworks) {
        n->recheckAfterLoadFailed = settings.retryAfterFailingToLoadAd;
        n->maxRecheckCount = settings.maxRetryCount;
        n->recheckInterval = settings.retryInterval;
    }
}

void VelmoraAds::InitializeAdNetworks() {
    Log::write("Initializing Start... ");
    initializeFrom(0);
}

// One network now, the next a second later; the wait follows the last too.
void VelmoraAds::initializeFrom(size_t next) {
    if (next >= adNetworks.size()) return;
    auto& network = *adNetworks[next];
    Log::write("Initializing Network: " + network.className());
    // An Init that throws is logged and does not break the chain: the post below still runs, and
    // the next network gets its turn.
    try {
        network.Init();
    } catch (const std::exception& e) {
        Log::write(kError + "Exception Occured during initializing ad " + kBlue + network.className() +
                   "</color>. Exeption: " + e.what());
    }
    // The task can come due after the facade is gone, so it checks the weak pointer before it
    // touches this. With two networks, Init runs at once and after one second; the call after two
    // seconds finds next equal to the size and stops.
    hub_->post(1.0, [this, alive = std::weak_ptr<int>(alive_), next] {
        if (!alive.expired()) initializeFrom(next + 1);
    });
}

// Indexes come from the game and from the server's table, which may be
// shorter than the game expects: outside the table nothing happens.
bool VelmoraAds::sceneInTable(int sceneIndex) const {
    // With three scenes, indexes 0 to 2 pass, while -1 and 3 are logged and refused.
    if (sceneIndex >= 0 && static_cast<size_t>(sceneIndex) < scenes.size()) return true;
    Log::write("ad scene index " + std::to_string(sceneIndex) + " is outside the scene table of " +
               std::to_string(scenes.size()) + " entries");
    return false;
}

// The first match wins when a name occurs twice. The name overloads read -1 as an unknown scene.
int VelmoraAds::indexOf(SceneName name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

// The banner of ad scene i is the adapter's banner number i.
void VelmoraAds::bannerCall(int i, const char* message, const std::function<void(AdNetworkBase&, const Scene&)>& call) {
    if (!sceneInTable(i)) return;
    const auto& scene = scenes[static_cast<size_t>(i)];
    auto* network = FindBannerAdNetwork(scene.bannerAd);
    if (!network) {
        Log::write(kError + "Couldn't find banner ad network " + kBlue + enumName(scene.bannerAd) + atIndex(i));
        return;
    }
    // Written before the call, so it marks the attempt and not the outcome; a throw adds an error
    // line after it.
    Log::write(kSuccess + message + kBlue + network->className() + atIndex(i));
    try {
        call(*network, scene);
    } catch (const std::exception& e) {
        Log::write(kError + "Exception Occured during showing banner ad network " + kBlue + network->className() +
                   "</color>. Exeption: " + e.what());
    }
}

void VelmoraAds::ShowBanner(int i) {
    // The switch is tested for showing alone. Hiding and destroying have to work while ads are
    // stopped, since HideAllAds sets the switch before it hides the banners.
    if (stopShowingAds) return;
    bannerCall(i, "Showing banner ad ", [i](AdNetworkBase& n, const Scene& scene) {
        n.ShowBanner(i, scene.bannerAdSize, scene.bannerAdPosition);
    });
}

void VelmoraAds::HideBanner(int i) {
    bannerCall(i, "Hiding banner ad ", [i](AdNetworkBase& n, const Scene&) { n.HideBanner(i); });
}

void VelmoraAds::DestroyBanner(int i) {
    bannerCall(i, "Destroying banner ad ", [i](AdNetworkBase& n, const Scene&) { n.DestroyBanner(i); });
}

// An unknown name is dropped here without a log line, whereas an index outside the table is logged
// by sceneInTable.
void VelmoraAds::ShowBanner(SceneName name) {
    if (int i = indexOf(name); i >= 0) ShowBanner(i);
}
void VelmoraAds::HideBanner(SceneName name) {
    if (int i = indexOf(name); i >= 0) HideBanner(i);
}
void VelmoraAds::DestroyBanner(SceneName name) {
    if (int i = indexOf(name); i >= 0) DestroyBanner(i);
}

// Asks every cached adapter that has no ad ready, not just those in one scene's sequence. The try
// sits inside the loop, so one adapter's exception does not keep the others from loading.
void VelmoraAds::LoadInterstitial() {
    for (auto& n : adNetworks) {
        try {
            if (n->IsInterstitialLoaded()) continue;
            Log::write("Loading Interstitial Network: " + n->className());
            n->LoadInterstitial();
        } catch (const std::exception& e) {
            Log::write(kError + "Exception Occured during loading interstitial ad network " + kBlue + n->className() +
                       "</color>. Exeption: " + e.what());
        }
    }
}

// May be called before a network has finished initialising: UnityAdsController remembers a
// rewarded load that failed for being early and makes it again on completion.
void VelmoraAds::LoadRewardedVideo() {
    for (auto& n : adNetworks) {
        try {
            if (n->IsRewardedVideoLoaded()) continue;
            Log::write("Loading Rewarded Network: " + n->className());
            n->LoadRewardedVideo();
        } catch (const std::exception& e) {
            Log::write(kError + "Exception Occured during loading rewarded ad network " + kBlue + n->className() +
                       "</color>. Exeption: " + e.what());
        }
    }
}

// Starts at most one show for scene i. Priority walks the sequence from the front, RoundRobin
// tries the single entry whose turn it is, and any other mechanism skips the sequence. If nothing
// was started, the scene's fail-over is the last resort.
template <typename Kind> void VelmoraAds::showFullScreen(int i, std::function<void()> onRewarded) {
    if (Kind::honoursStop && stopShowingAds) return;
    if (!sceneInTable(i)) return;
    // A copy, because adapters and event listeners run while the sequence is still in use below; a
    // change to scenes made from there would leave a reference dangling.
    const Scene scene = scenes[static_cast<size_t>(i)];

    auto showOn = [&](AdNetworkBase& network, const char* message) {
        Log::write(kSuccess + message + kBlue + network.className() + atIndex(i));
        try {
            Kind::show(network, onRewarded);
            // Raised once the adapter's show call returns, so it tells of a started show and not
            // of a finished or rewarded one. It sits inside the try, so a std::exception from a
            // listener is logged and counted as Threw too.
            Kind::shownEvent().raise();
            return Attempt::Shown;
        } catch (const std::exception& e) {
            Log::write(kError + Kind::showFailed + kBlue + network.className() + "</color>. Exeption: " + e.what());
            return Attempt::Threw;
        }
    };
    // Takes auto because the two kinds have different network enums; Kind::find picks the matching
    // lookup.
    auto attempt = [&](auto value) {
        auto* network = Kind::find(*this, value);
        if (!network) {
            Log::write(kError + Kind::missing + kBlue + enumName(value) + atIndex(i));
            return Attempt::Failed;
        }
        // Tested before showing, because an adapter may accept a show without an ad and display
        // nothing: UnityAdsController merely starts a load in that case, and it would be counted
        // as Shown.
        if (!Kind::ready(*network)) {
            Log::write(kWarning + Kind::notReady + kBlue + network->className() + atIndex(i) +
                       ". Trying for another network");
            return Attempt::Failed;
        }
        return showOn(*network, Kind::shown);
    };

    const auto& sequence = Kind::sequence(scene);
    if (adShowMechanism == AdShowMechanism::Priority) {
        // For the sequence Admob, Unity with Admob not ready, Admob logs a warning, Unity is
        // shown, and the fail-over is not reached.
        for (auto value : sequence) {
            const auto outcome = attempt(value);
            if (outcome != Attempt::Failed) return;
        }
    } else if (adShowMechanism == AdShowMechanism::RoundRobin && !sequence.empty()) {
        int& position = Kind::position(*this);
        // All scenes share the position, though their sequences may differ in length. A position
        // of 2 left by a three-entry scene is out of range for a two-entry one and starts again at
        // 0.
        if (position < 0 || static_cast<size_t>(position) >= sequence.size()) position = 0;
        const auto outcome = attempt(sequence[static_cast<size_t>(position)]);
        // Moves on whatever the outcome, so a network without an ad does not hold the turn. Two
        // entries give positions 0, 1, 0 and so on.
        if (static_cast<size_t>(++position) >= sequence.size()) position = 0;
        if (outcome != Attempt::Failed) return;
    }
    // Reached when the sequence started nothing, an empty one included. A fail-over that is
    // missing or not ready is passed over without a log line.
    auto* failOver = Kind::find(*this, Kind::failOver(scene));
    if (failOver && Kind::ready(*failOver)) showOn(*failOver, Kind::failOverShown);
}

void VelmoraAds::ShowInterstitial(int i) { showFullScreen<InterstitialKind>(i, nullptr); }
void VelmoraAds::ShowRewardedVideo(int i, std::function<void()> _onRewarded) {
    showFullScreen<RewardedKind>(i, std::move(_onRewarded));
}
void VelmoraAds::ShowInterstitial(SceneName name) {
    if (int i = indexOf(name); i >= 0) ShowInterstitial(i);
}
void VelmoraAds::ShowRewardedVideo(SceneName name, std::function<void()> _onRewarded) {
    if (int i = indexOf(name); i >= 0) ShowRewardedVideo(i, std::move(_onRewarded));
}

// Looks through the whole sequence and then the fail-over, whichever show mechanism is set. It
// does not move the round-robin position or consult stopShowingAds, so asking has no effect on the
// next show.
template <typename Kind> bool VelmoraAds::anyReady(int i) {
    if (!sceneInTable(i)) return false;
    const auto& scene = scenes[static_cast<size_t>(i)];
    for (auto value : Kind::sequence(scene))
        if (auto* n = Kind::find(*this, value); n && Kind::ready(*n)) return true;
    auto* failOver = Kind::find(*this, Kind::failOver(scene));
    return failOver && Kind::ready(*failOver);
}

bool VelmoraAds::IsInterstitialLoaded(int i) { return anyReady<InterstitialKind>(i); }
bool VelmoraAds::IsRewardedVideoLoaded(int i) { return anyReady<RewardedKind>(i); }

bool VelmoraAds::IsInterstitialLoaded(SceneName name) {
    const int i = indexOf(name);
    // Unlike the show overloads, a query with an unknown name is logged, and it answers false.
    if (i < 0) {
        Log::write(kError + "Scene/Placeholder not found! " + kBlue);
        return false;
    }
    return IsInterstitialLoaded(i);
}

bool VelmoraAds::IsRewardedVideoLoaded(SceneName name) {
    const int i = indexOf(name);
    if (i < 0) {
        Log::write(kError + "Scene/Placeholder not found! " + kBlue);
        return false;
    }
    return IsRewardedVideoLoaded(i);
}

void VelmoraAds::HideAllAds() {
    // Set before the loop, so no new banner or interstitial is started through the facade from
    // here on. The adapters stay alive, and rewarded videos can still be shown.
    stopShowingAds = true;
    // Scenes without a banner are left out, since bannerCall would log an error for each of them.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].bannerAd != BannerAdNetwork::None) HideBanner(static_cast<int>(i));
}

}  // namespace VelmoraStudio
