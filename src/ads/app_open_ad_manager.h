#pragma once
// The full-screen ad shown when the player comes back to the game, kept for
// at most four hours, and held back right after another full-screen ad
// (whose closing also hands focus back to the game).
#include <memory>
#include <string>

#include "ads/ad_types.h"
#include "ads/networks/mobile_ads.h"
#include "engine/app_services.h"
#include "engine/persistent_singleton.h"

namespace VelmoraStudio {

class VelmoraAds;

class AppOpenAdManager : public PersistentSingleton<AppOpenAdManager> {
public:
    std::string AD_UNIT_ID;
    SceneName appOpenAdScene = SceneName::openad;
    bool purchasingStarted = false;
    static constexpr std::time_t TIMEOUT = 4 * 60 * 60;  // seconds
    // On the wall clock: the hours a device spends suspended count too.
    std::time_t expireTime = 0;
    std::shared_ptr<adsdk::admob::AppOpenAd> appOpenAd;
    bool isShowingAd = false;
    bool canShowAppOpenAd = true;
    // The network's published test unit for app-open ads, used in test mode.
    std::string testAdUnitId;

    AppOpenAdManager() = default;
    ~AppOpenAdManager();
    AppOpenAdManager(const AppOpenAdManager&) = delete;
    AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;

    // In a running game: the facade's network and settings, and the app's focus.
    void wake() override;
    void start() override { Start(); }
    void onDestroy() override;

    // The network, the facade, and the app services whose wall clock ages the ad.
    void attach(adsdk::AdSdkHub& hub, VelmoraAds& ads, const engine::AppServices& app);
    void OnEnable();
    void OnDisable();
    // The start routine: after 1.5 s, one load per matching scene entry.
    void Start();

    void ShowAdIfAvailable();
    void LoadAd();
    void HandleOnInterstitialAndRewardedAdShown();
    void OnApplicationFocus(bool hasFocus);
    void HandleOnAdFullScreenContentClosed();
    void HandleOnAdFullScreenContentOpened();
    void HandleOnAdFullScreenContentFailed(const adsdk::admob::AdError& error);

private:
    void detachHandlers();
    adsdk::AdSdkHub* hub_ = nullptr;
    VelmoraAds* ads_ = nullptr;
    const engine::AppServices* app_ = nullptr;
    int interstitialToken_ = 0;
    int rewardedToken_ = 0;
    int focusToken_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace VelmoraStudio
