/*
 * Forwards the scene chain's ad calls: banners, interstitials and rewarded videos go to the
 * facade, app-open ads to their manager and the medium rectangle to its controller. Every function
 * calls ensureAdLayer before it fetches a singleton, so any of them may come first. The
 * full-screen query alone returns a value.
 */
#include "ads/ad_requests.h"

#include "ads/ad_layer.h"
#include "ads/app_open_ad_manager.h"
#include "ads/mrec_ad_controller.h"
#include "ads/velmora_ads.h"

// Each request goes to the ad layer's singletons, which come to life on the
// first one; the scene flow never waits on an ad.
namespace AdRequests {

using namespace VelmoraStudio;

void loadRewardedVideo(engine::Engine& engine) {
    ensureAdLayer(engine);
    VelmoraAds::Instance(engine)->LoadRewardedVideo();
}

void showAppOpenIfReady(engine::Engine& engine) {
    ensureAdLayer(engine);
    AppOpenAdManager::Instance(engine)->ShowAdIfAvailable();
}

void showInterstitial(engine::Engine& engine, int adSceneIndex) {
    ensureAdLayer(engine);
    VelmoraAds::Instance(engine)->ShowInterstitial(adSceneIndex);
}

void showRewardedVideo(engine::Engine& engine, int adSceneIndex, std::function<void()> onRewarded) {
    ensureAdLayer(engine);
    VelmoraAds::Instance(engine)->ShowRewardedVideo(adSceneIndex, std::move(onRewarded));
}

bool fullScreenAdShowing(engine::Engine& engine) {
    ensureAdLayer(engine);
    // The facade may have no hub, which counts as nothing showing; with one, a filled optional
    // means a full-screen ad is up.
    const adsdk::AdSdkHub* hub = VelmoraAds::Instance(engine)->hub();
    return hub && hub->fullScreen().has_value();
}

void showBanner(engine::Engine& engine, int adSceneIndex) {
    ensureAdLayer(engine);
    VelmoraAds::Instance(engine)->ShowBanner(adSceneIndex);
}

void showMediumRectangle(engine::Engine& engine) {
    ensureAdLayer(engine);
    MrecAdController::Instance(engine)->ShowBanner();
}

void destroyMediumRectangle(engine::Engine& engine) {
    ensureAdLayer(engine);
    MrecAdController::Instance(engine)->DestroyBanner();
}

}  // namespace AdRequests
