/*
 * Loads, shows and reloads AdMob banners, interstitials and rewarded videos. Init() picks the unit
 * ids, starts the SDK and, once that reports success, preloads an interstitial. Each kind keeps
 * its loaded ad in a member and has a counter that is handed to retryAfterFailure when a load
 * fails and set back to 0 when one succeeds. Results come through callbacks wrapped in whileAlive,
 * and for full-screen ads these callbacks fill the member and hook up the handlers that load the
 * next ad after a close.
 */
#include "ads/admob_ads_controller.h"

#include "ads/banner_mapping.h"
#include "engine/log.h"

namespace VelmoraStudio {

using namespace adsdk::admob;
using engine::Log;

AdmobAdsController::AdmobAdsController(adsdk::AdSdkHub& hub, TestAdUnits testAdUnits)
    : AdNetworkBase(hub), testAdUnits_(std::move(testAdUnits)), mobileAds_(hub) {}

// The test ids go in first because the load started from the initialize callback reads
// interstitialId. Ids set by a caller survive only if isTestMode was turned off before this call.
// Banners and rewarded videos are not loaded here; they wait for their first request.
void AdmobAdsController::Init() {
    Log::write("AdmobAdsController Init() Called!");
    if (isTestMode) {
        bannerId = testAdUnits_.banner;
        interstitialId = testAdUnits_.interstitial;
        rewardedVideoId = testAdUnits_.rewarded;
    }
    mobileAds_.setAppPauseWhileAdShown(true);
    mobileAds_.setEventsOnMainThread(true);
    mobileAds_.initialize(whileAlive([this] {
        Log::write("ADMOB INITIALIZATION SUCCESS...");
        LoadInterstitial();
    }));
}

void AdmobAdsController::ShowBanner(int id) {
    if (auto it = bannerViews.find(id); it != bannerViews.end()) it->second->show();
    else LoadAndShowBanner(id);
}

// Size and position are stored on the controller, not per id, so a later ShowBanner(id) for an id
// without a view reuses the last pair. An existing view is rebuilt, since the pair is passed only
// to the BannerView constructor.
void AdmobAdsController::ShowBanner(int id, BannerAdSize size, BannerAdPosition position) {
    adSize = toSdkSize(size);
    adPosition = toSdkPosition(position);
    LoadAndShowBanner(id);
}

void AdmobAdsController::LoadAndShowBanner(int id) {
    if (auto it = bannerViews.find(id); it != bannerViews.end()) {
        // The handlers go before destroy() so that a late event from the old view cannot reset or
        // spend the retry counter, which all banner ids share.
        it->second->onBannerAdLoaded = nullptr;
        it->second->onBannerAdLoadFailed = nullptr;
        it->second->destroy();
        bannerViews.erase(it);
    }
    auto view = std::make_unique<BannerView>(hub_, bannerId, adSize, adPosition);
    view->onBannerAdLoaded = whileAlive([this] {
        Log::write("Banner Loaded event received.");
        bannerRecheckCounter = 0;
    });
    BannerView* raw = view.get();
    view->onBannerAdLoadFailed = whileAlive([this, raw](const AdError& error) {
        Log::write("Banner Failed to load: " + error.message);
        // By the time the retry runs this view may have been destroyed or replaced. So raw is only
        // compared with the views still in the map, never dereferenced, and without a match
        // nothing is loaded.
        retryAfterFailure(bannerRecheckCounter, [this, raw] {
            for (auto& [key, v] : bannerViews)
                if (v.get() == raw) v->loadAd(AdRequest{});
        });
    });
    view->loadAd(AdRequest{});
    bannerViews[id] = std::move(view);
}

void AdmobAdsController::HideBanner(int id) {
    if (auto it = bannerViews.find(id); it != bannerViews.end()) it->second->hide();
}

void AdmobAdsController::DestroyBanner(int id) {
    if (auto it = bannerViews.find(id); it != bannerViews.end()) {
        it->second->destroy();
        bannerViews.erase(it);
    }
}

void AdmobAdsController::LoadInterstitial() {
    // The slot is emptied even if its ad is still ready, so IsInterstitialLoaded() is false from
    // here until the new load succeeds.
    if (interstitial) {
        interstitial->onAdFullScreenContentClosed = nullptr;
        interstitial->onAdFullScreenContentFailed = nullptr;
        interstitial->destroy();
        interstitial.reset();
    }
    InterstitialAd::load(
        hub_, interstitialId, AdRequest{},
        whileAlive([this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                Log::write(error ? "Interstitial ad failed to load an ad with error : " + error->message
                                 : "Unexpected error: Interstitial load event fired with null ad and null error.");
                retryAfterFailure(interRecheckCounter, [this] {
                    // Another load may have filled the slot while this retry waited, and
                    // LoadInterstitial() would destroy that ready ad.
                    if (!IsInterstitialLoaded()) LoadInterstitial();
                });
                return;
            }
            interstitial = ad;
            interRecheckCounter = 0;
            ad->onAdFullScreenContentFailed = whileAlive([this](const AdError& e) {
                Log::write("Interstitial Failed to load: " + e.message);
                retryAfterFailure(interRecheckCounter, [this] {
                    if (!IsInterstitialLoaded()) LoadInterstitial();
                });
            });
            ad->onAdFullScreenContentClosed = whileAlive([this] {
                Log::write("Interstitial Closed event received.");
                LoadInterstitial();
            });
        }));
}

bool AdmobAdsController::IsInterstitialLoaded() { return interstitial && interstitial->canShowAd(); }

// Without a ready ad this only starts a load; the ad that arrives is kept for a later call, not
// shown on arrival.
void AdmobAdsController::ShowInterstitial() {
    if (IsInterstitialLoaded()) interstitial->show();
    else LoadInterstitial();
}

void AdmobAdsController::LoadRewardedVideo() {
    // Unlike LoadInterstitial(), the old ad stays in its slot until a successful load replaces it;
    // only its handlers are cleared.
    if (rewardBasedVideo) {
        rewardBasedVideo->onAdFullScreenContentClosed = nullptr;
        rewardBasedVideo->onAdFullScreenContentFailed = nullptr;
    }
    RewardedAd::load(
        hub_, rewardedVideoId, AdRequest{},
        whileAlive([this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                Log::write(error ? "Rewarded ad failed to load an ad with error : " + error->message
                                 : "Unexpected error: Rewarded load event fired with null ad and null error.");
                retryAfterFailure(rewardedRecheckCounter, [this] {
                    if (!IsRewardedVideoLoaded()) LoadRewardedVideo();
                });
                return;
            }
            rewardBasedVideo = ad;
            rewardedRecheckCounter = 0;
            ad->onAdFullScreenContentClosed = whileAlive([this] {
                // A video closed before its end has paid nothing and pays nothing later.
                OnRewarded = nullptr;
                LoadRewardedVideo();
            });
            ad->onAdFullScreenContentFailed = whileAlive([this](const AdError& e) {
                // This video was not presented, so its callback is dropped before a later video
                // could pay it.
                OnRewarded = nullptr;
                Log::write("Rewarded Ad Failed to load: " + e.message);
                retryAfterFailure(rewardedRecheckCounter, [this] {
                    if (!IsRewardedVideoLoaded()) LoadRewardedVideo();
                });
            });
        }));
}

bool AdmobAdsController::IsRewardedVideoLoaded() { return rewardBasedVideo && rewardBasedVideo->canShowAd(); }

void AdmobAdsController::ShowRewardedVideo(std::function<void()> onVideoComplete) {
    // The check comes before the callback is stored: a call that finds no video starts a load,
    // drops its callback and leaves OnRewarded as it was.
    if (!IsRewardedVideoLoaded()) {
        LoadRewardedVideo();
        return;
    }
    OnRewarded = std::move(onVideoComplete);
    showLoadedRewarded();
}

void AdmobAdsController::ShowRewardedVideo() {
    if (!IsRewardedVideoLoaded()) {
        LoadRewardedVideo();
        return;
    }
    showLoadedRewarded();
}

void AdmobAdsController::showLoadedRewarded() {
    rewardBasedVideo->show(whileAlive([this](const Reward&) { payReward(); }));
}

}  // namespace VelmoraStudio
