#pragma once
// The one door to advertising: scenes ask for banners, interstitials and
// rewarded videos by ad scene index, and the facade picks the network from
// its placement table by priority or round robin, with one fail-over network
// per ad kind.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/ad_network_base.h"
#include "ads/ads_configuration.h"
#include "ads/multicast_event.h"
#include "ads/networks/ad_sdk_hub.h"
#include "engine/persistent_singleton.h"

namespace VelmoraStudio {

class VelmoraAds : public PersistentSingleton<VelmoraAds>, public AdsConfiguration {
public:
    static const std::string CURRENT_VERSION;
    static MulticastEvent OnInterstitialAdShown;
    static MulticastEvent OnRewardedAdShown;
    static MulticastEvent OnRewardedVideoComplete;

    std::vector<std::unique_ptr<AdNetworkBase>> adNetworks;
    int roundRobinInterstitialAdIndex = 0;
    int roundRobinRewardedVideoAdIndex = 0;
    // Settings beside the facade's own: the test units the first network uses
    // in test mode, and the version the remote ad switch can single out.
    TestAdUnits testAdUnits;
    std::string appVersion = STYLEDUEL_VERSION;

    VelmoraAds() = default;
    VelmoraAds(const VelmoraAds&) = delete;
    VelmoraAds& operator=(const VelmoraAds&) = delete;

    // In a running game the facade configures itself from the ad settings
    // files and starts up as soon as it wakes, so a request made in the same
    // frame that created it already finds the networks.
    void wake() override;
    const AdLayerSettings& layerSettings() const { return layerSettings_; }
    adsdk::AdSdkHub* hub() const { return hub_; }

    // Start-up, once: fetch the server's configuration, build the registry,
    // hand out ids and settings, and start the networks one second apart.
    void StartUp(adsdk::AdSdkHub& hub);
    bool started() const { return hub_ != nullptr; }

    void ShowBanner(int sceneIndex);
    void ShowBanner(SceneName name);
    void HideBanner(int sceneIndex);
    void HideBanner(SceneName name);
    void DestroyBanner(int sceneIndex);
    void DestroyBanner(SceneName name);
    void LoadInterstitial();
    void ShowInterstitial(int sceneIndex);
    void ShowInterstitial(SceneName name);
    bool IsInterstitialLoaded(int sceneIndex);
    bool IsInterstitialLoaded(SceneName name);
    void LoadRewardedVideo();
    void ShowRewardedVideo(int sceneIndex, std::function<void()> _onRewarded);
    void ShowRewardedVideo(SceneName name, std::function<void()> _onRewarded);
    bool IsRewardedVideoLoaded(int sceneIndex);
    bool IsRewardedVideoLoaded(SceneName name);
    void HideAllAds();
    std::string SyncApp();

    void LoadIdsFromServer();
    void CacheAllAdNetworks();
    void CacheAdNetwork(BannerAdNetwork network);
    void CacheAdNetwork(InterstitialAdNetwork network);
    void CacheAdNetwork(RewardedVideoAdNetwork network);
    void InsertAdNetworkToAdNetworksList(std::unique_ptr<AdNetworkBase> network);
    void AssignIdsToEachNetwork();
    void ApplySettingsToEachNetwork();
    void InitializeAdNetworks();
    AdNetworkBase* FindAdnetworkFromNetworksList(const std::type_info& type);
    AdNetworkBase* FindBannerAdNetwork(BannerAdNetwork network);
    AdNetworkBase* FindInterstitialAdNetwork(InterstitialAdNetwork network);
    AdNetworkBase* FindRewardedAdNetwork(RewardedVideoAdNetwork network);
    std::string GenerateAppDataJson() const;

private:
    template <typename Kind> void showFullScreen(int sceneIndex, std::function<void()> onRewarded);
    template <typename Kind> bool anyReady(int sceneIndex);
    bool sceneInTable(int sceneIndex) const;
    void bannerCall(int sceneIndex, const char* message, const std::function<void(AdNetworkBase&, const Scene&)>& call);
    int indexOf(SceneName name) const;
    void initializeFrom(size_t next);

    void configureFromFiles();
    AdLayerSettings layerSettings_;
    adsdk::AdSdkHub* hub_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace VelmoraStudio
