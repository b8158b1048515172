/*
 * Holds the state that the public calls and the SDK callbacks of the AdMob adapter share: the unit
 * ids, the loaded ad of each kind and the retry counters. The ids and isTestMode are read by
 * Init() and by each later load, so they belong in place before Init() runs.
 */
#pragma once
// The adapter of the first network: banners (one view per ad scene),
// interstitials and rewarded videos.
#include <map>
#include <memory>
#include <string>

#include "ads/ad_network_base.h"
#include "ads/ads_configuration.h"
#include "ads/networks/mobile_ads.h"

namespace VelmoraStudio {

class AdmobAdsController : public AdNetworkBase {
public:
    AdmobAdsController(adsdk::AdSdkHub& hub, TestAdUnits testAdUnits);

    std::string bannerId;
    std::string interstitialId;
    std::string rewardedVideoId;
    // While true, Init() overwrites the three ids above with the test units.
    bool isTestMode = true;
    // Owns the views, keyed by the id given to ShowBanner; a hidden banner keeps its entry, a
    // destroyed one loses it.
    std::map<int, std::unique_ptr<adsdk::admob::BannerView>> bannerViews;
    std::shared_ptr<adsdk::admob::InterstitialAd> interstitial;
    std::shared_ptr<adsdk::admob::RewardedAd> rewardBasedVideo;
    // Size and position for the next view to be built; views that already exist keep theirs.
    adsdk::BannerSize adSize = adsdk::BannerSize::Standard;
    adsdk::BannerPosition adPosition = adsdk::BannerPosition::Top;
    // Retries spent since the kind's last successful load.
    int bannerRecheckCounter = 0;
    int interRecheckCounter = 0;
    int rewardedRecheckCounter = 0;

    std::string className() const override { return "VelmoraStudio.AdmobAdsController"; }
    void Init() override;
    void ShowBanner(int id) override;
    void ShowBanner(int id, BannerAdSize size, BannerAdPosition position) override;
    void HideBanner(int id) override;
    void DestroyBanner(int id) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(std::function<void()> onVideoComplete) override;
    bool IsRewardedVideoLoaded() override;

    // Replaces any view already held under this id.
    void LoadAndShowBanner(int id);
    const adsdk::admob::MobileAds& sdk() const { return mobileAds_; }

private:
    void showLoadedRewarded();
    TestAdUnits testAdUnits_;
    adsdk::admob::MobileAds mobileAds_;
};

}  // namespace VelmoraStudio
