#pragma once
// The adapter of the second network: interstitial and rewarded placements,
// no banners. It is the network's listener for every event.
#include <string>

#include "ads/ad_network_base.h"
#include "ads/networks/unity_ads.h"

namespace VelmoraStudio {

class UnityAdsController : public AdNetworkBase,
                           public adsdk::unity::InitializationListener,
                           public adsdk::unity::LoadListener,
                           public adsdk::unity::ShowListener {
public:
    explicit UnityAdsController(adsdk::AdSdkHub& hub) : AdNetworkBase(hub), advertisement_(hub) {}

    std::string gameId;
    std::string interstitialPlacementId = "Interstitial_Android";
    std::string rewardedVideoPlacementId = "Rewarded_Android";
    bool isTestMode = true;
    bool isInterstitialLoaded = false;
    bool isRewardedLoaded = false;
    // Retries spent since the placement's last successful load.
    int interRecheckCounter = 0;
    int rewardedRecheckCounter = 0;

    std::string className() const override { return "VelmoraStudio.UnityAdsController"; }
    void Init() override;
    // The network has no banners here.
    void ShowBanner(int id) override;
    void ShowBanner(int id, BannerAdSize size, BannerAdPosition position) override;
    void HideBanner(int id) override;
    void DestroyBanner(int id) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(std::function<void()> onVideoComplete) override;
    bool IsRewardedVideoLoaded() override { return isRewardedLoaded; }

    void onInitializationComplete() override;
    void onInitializationFailed(adsdk::unity::InitializationError error, const std::string& message) override;
    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, adsdk::unity::LoadError error,
                          const std::string& message) override;
    void onShowFailure(const std::string& placementId, adsdk::unity::ShowError error,
                       const std::string& message) override;
    void onShowStart(const std::string&) override {}
    void onShowClick(const std::string&) override {}
    void onShowComplete(const std::string& placementId, adsdk::unity::ShowCompletionState state) override;

private:
    adsdk::unity::Advertisement advertisement_;
    // A rewarded load asked before the network was ready, made once it is.
    bool rewardedLoadAwaitsInit_ = false;
};

}  // namespace VelmoraStudio
