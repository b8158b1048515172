/*
 * Keeps one app-open ad loaded and shows it when the game regains focus. wake() takes settings
 * from the facade, subscribes to its events and listens for focus; Start() loads the first ad
 * after a delay, and closing an ad loads the next. Two flags steer showing: canShowAppOpenAd skips
 * one focus return after another full-screen ad, and isShowingAd blocks a second show. Delayed
 * callbacks hold a weak pointer to alive_ and do nothing once the manager is gone.
 */
#include "ads/app_open_ad_manager.h"

#include "ads/velmora_ads.h"
#include "engine/log.h"

namespace VelmoraStudio {

using engine::Log;
using namespace adsdk::admob;

// The event handlers and the ad's callbacks capture this, and both the static events and a shared
// ad can outlive the manager.
AppOpenAdManager::~AppOpenAdManager() {
    OnDisable();
    detachHandlers();
}

void AppOpenAdManager::wake() {
    PersistentSingleton<AppOpenAdManager>::wake();
    // The base step can leave this object destroyed, and then it must not subscribe to anything.
    if (destroyed()) return;
    VelmoraAds* ads = VelmoraAds::Instance(engine());
    const auto& settings = ads->layerSettings();
    AD_UNIT_ID = settings.appOpen.AD_UNIT_ID;
    appOpenAdScene = settings.appOpen.appOpenAdScene;
    purchasingStarted = settings.appOpen.purchasingStarted;
    testAdUnitId = settings.testAdUnits.appOpen;
    // Without a hub the three pointers stay null, and Start(), LoadAd() and ShowAdIfAvailable()
    // return at once.
    if (ads->hub()) attach(*ads->hub(), *ads, engine().app());
    OnEnable();
    focusToken_ = engine().app().addFocusListener([this](bool focused) { OnApplicationFocus(focused); });
}

void AppOpenAdManager::onDestroy() {
    OnDisable();
    if (focusToken_) engine().app().removeFocusListener(focusToken_);
    focusToken_ = 0;
}

void AppOpenAdManager::attach(adsdk::AdSdkHub& hub, VelmoraAds& ads, const engine::AppServices& app) {
    hub_ = &hub;
    ads_ = &ads;
    app_ = &app;
}

void AppOpenAdManager::OnEnable() {
    // Token 0 means not subscribed. The interstitial token stands for both subscriptions, so they
    // are added and removed together and a repeated call changes nothing.
    if (interstitialToken_) return;
    auto handler = [this] { HandleOnInterstitialAndRewardedAdShown(); };
    interstitialToken_ = VelmoraAds::OnInterstitialAdShown.add(handler);
    rewardedToken_ = VelmoraAds::OnRewardedAdShown.add(handler);
}

void AppOpenAdManager::OnDisable() {
    if (!interstitialToken_) return;
    VelmoraAds::OnInterstitialAdShown.remove(interstitialToken_);
    VelmoraAds::OnRewardedAdShown.remove(rewardedToken_);
    interstitialToken_ = rewardedToken_ = 0;
}

void AppOpenAdManager::Start() {
    if (!hub_) return;
    hub_->post(1.5, [this, alive = std::weak_ptr<int>(alive_)] {
        // Scenes and stopShowingAds are read when the delay ends, so changes made during the 1.5 s
        // still count.
        if (alive.expired() || !ads_ || ads_->stopShowingAds) return;
        for (const auto& scene : ads_->scenes)
            if (scene.name == appOpenAdScene) LoadAd();
    });
}

void AppOpenAdManager::detachHandlers() {
    if (!appOpenAd) return;
    appOpenAd->onAdFullScreenContentClosed = nullptr;
    appOpenAd->onAdFullScreenContentOpened = nullptr;
    appOpenAd->onAdFullScreenContentFailed = nullptr;
}

void AppOpenAdManager::LoadAd() {
    if (!hub_ || !ads_ || !app_) return;
    detachHandlers();
    // Checked at each load, so test mode switched on later applies from the next ad.
    if (ads_->useTestAds) AD_UNIT_ID = testAdUnitId;
    std::weak_ptr<int> alive = alive_;
    AppOpenAd::load(*hub_, AD_UNIT_ID, AdRequest{},
                    [this, alive](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                        if (alive.expired()) return;
                        if (error) {
                            Log::write("App open ad failed to load an ad with error : " + error->message);
                            return;
                        }
                        if (!ad) {
                            Log::write("Unexpected error: App open ad load event fired with  null ad and null error.");
                            return;
                        }
                        Log::write("App open ad loaded with response : " + ad->responseInfo());
                        appOpenAd = ad;
                        // The age counts from arrival, not from the request. An ad that arrives at
                        // second 1000 gets 1000 + 14400 = 15400: it can still be shown at 15399,
                        // but no longer at 15400.
                        expireTime = app_->now() + TIMEOUT;
                        ad->onAdFullScreenContentClosed = [this, alive] {
                            if (!alive.expired()) HandleOnAdFullScreenContentClosed();
                        };
                        ad->onAdFullScreenContentOpened = [this, alive] {
                            if (!alive.expired()) HandleOnAdFullScreenContentOpened();
                        };
                        ad->onAdFullScreenContentFailed = [this, alive](const AdError& e) {
                            if (!alive.expired()) HandleOnAdFullScreenContentFailed(e);
                        };
                    });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!hub_ || !ads_ || !app_ || ads_->stopShowingAds) return;
    if (isShowingAd) {
        Log::write("App Open Ad already showing...");
        return;
    }
    if (appOpenAd && appOpenAd->canShowAd() && app_->now() < expireTime) {
        appOpenAd->show();
        return;
    }
    Log::write("App Open Ad not available!");
}

void AppOpenAdManager::HandleOnInterstitialAndRewardedAdShown() { canShowAppOpenAd = false; }

void AppOpenAdManager::OnApplicationFocus(bool hasFocus) {
    Log::write(std::string("App focus state changed to : ") + (hasFocus ? "True" : "False"));
    if (!hasFocus) return;
    if (canShowAppOpenAd && !purchasingStarted) ShowAdIfAvailable();
    // Set again on every focus gain, even a skipped one. After an interstitial the flag is false,
    // so the focus that its closing returns shows nothing, and the following return may show an
    // ad. Focus loss returns earlier and leaves the flag alone.
    canShowAppOpenAd = true;
}

void AppOpenAdManager::HandleOnAdFullScreenContentOpened() {
    Log::write("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::HandleOnAdFullScreenContentClosed() {
    Log::write("Closed app open ad");
    detachHandlers();
    // The slot is emptied before LoadAd(), so the focus coming back from this very ad finds
    // nothing to show until the new load arrives.
    appOpenAd.reset();
    isShowingAd = false;
    LoadAd();
    if (ads_) {
        ads_->DestroyBanner(0);
        ads_->ShowBanner(0);
    }
}

void AppOpenAdManager::HandleOnAdFullScreenContentFailed(const AdError& error) {
    Log::write("Failed to present the ad (reason: " + error.message + ")");
    detachHandlers();
    appOpenAd.reset();
}

}  // namespace VelmoraStudio
