/*
 * Takes interstitial and rewarded placements through load, show and reload by answering the
 * network's callbacks. Init starts initialisation with this object as listener, and its completion
 * loads the interstitial. Two loaded flags gate the flow: onAdLoaded sets them, a show or a failed
 * load clears them, and a completed show asks for the next ad. The placement ids have to be in
 * place before Init, because loads and shows pass them and the callbacks compare against them to
 * tell the two placements apart.
 */
#include "ads/unity_ads_controller.h"

#include <stdexcept>

#include "engine/log.h"

namespace VelmoraStudio {

using namespace adsdk::unity;
using engine::Log;

namespace {
// Banner calls end in an exception rather than passing silently. VelmoraAds looks up banners on
// the Admob adapter alone, so its own routing does not come here.
[[noreturn]] void noBanners() { throw std::logic_error("The method or operation is not implemented."); }
}  // namespace

void UnityAdsController::Init() {
    Log::write("UnityAdsController Init() Called!");
    advertisement_.setRewardedPlacement(rewardedVideoPlacementId);
    advertisement_.initialize(gameId, isTestMode, this);
}

void UnityAdsController::ShowBanner(int) { noBanners(); }
void UnityAdsController::ShowBanner(int, BannerAdSize, BannerAdPosition) { noBanners(); }
void UnityAdsController::HideBanner(int) { noBanners(); }
void UnityAdsController::DestroyBanner(int) { noBanners(); }

void UnityAdsController::LoadInterstitial() {
    // With an ad in hand nothing is requested, so a retry or a repeated call is harmless.
    if (isInterstitialLoaded) return;
    advertisement_.load(interstitialPlacementId, this);
}

void UnityAdsController::ShowInterstitial() {
    // Without an ad this call only starts a load. onAdLoaded sets the flag and shows nothing, so
    // the caller has to ask again.
    if (!isInterstitialLoaded) {
        advertisement_.load(interstitialPlacementId, this);
        return;
    }
    advertisement_.show(interstitialPlacementId, this);
    // One load serves one show. With the flag cleared, the LoadInterstitial made from
    // onShowComplete gets past its guard.
    isInterstitialLoaded = false;
}

void UnityAdsController::LoadRewardedVideo() {
    Log::write("Loading Unity Rewarded Ad ");
    if (isRewardedLoaded) return;
    advertisement_.load(rewardedVideoPlacementId, this);
}

void UnityAdsController::ShowRewardedVideo(std::function<void()> onVideoComplete) {
    if (!isRewardedLoaded) return;
    // Stored before show, so it is in place when the network reports completion.
    OnRewarded = std::move(onVideoComplete);
    advertisement_.show(rewardedVideoPlacementId, this);
    isRewardedLoaded = false;
}

void UnityAdsController::ShowRewardedVideo() {
    if (!isRewardedLoaded) return;
    // Drops any callback left by an earlier show, so this one cannot pay it.
    OnRewarded = nullptr;
    advertisement_.show(rewardedVideoPlacementId, this);
    isRewardedLoaded = false;
}

void UnityAdsController::onInitializationComplete() {
    Log::write("UnityAds Initialization Completed!");
    LoadInterstitial();
    if (rewardedLoadAwaitsInit_) {
        rewardedLoadAwaitsInit_ = false;
        LoadRewardedVideo();
    }
}

void UnityAdsController::onInitializationFailed(InitializationError, const std::string&) {
    Log::write("UnityAds Initialization Failed!");
}

void UnityAdsController::onAdLoaded(const std::string& placementId) {
    if (placementId == interstitialPlacementId) {
        isInterstitialLoaded = true;
        interRecheckCounter = 0;
        Log::write("UnityAds interstitial loaded!");
    } else if (placementId == rewardedVideoPlacementId) {
        isRewardedLoaded = true;
        rewardedRecheckCounter = 0;
        Log::write("UnityAds Rewarded loaded!");
    }
}

void UnityAdsController::onAdFailedToLoad(const std::string& placementId, LoadError error, const std::string&) {
    // A load asked before the network was ready spends no retry: the
    // interstitial loads when initialisation completes, and so does a
    // rewarded video asked for meanwhile.
    const bool early = !advertisement_.isInitialized();
    if (placementId == interstitialPlacementId) {
        isInterstitialLoaded = false;
        Log::write("UnityAds Interstitial Failed to Load! Error: " + name(error));
        // The retry goes through LoadInterstitial instead of loading directly, so one that fires
        // after an ad has arrived finds the flag set and does nothing.
        if (!early) retryAfterFailure(interRecheckCounter, [this] { LoadInterstitial(); });
    } else if (placementId == rewardedVideoPlacementId) {
        isRewardedLoaded = false;
        Log::write("UnityAds Rewarded Failed to Load! Error: " + name(error));
        if (early) rewardedLoadAwaitsInit_ = true;
        else retryAfterFailure(rewardedRecheckCounter, [this] { LoadRewardedVideo(); });
    }
}

void UnityAdsController::onShowFailure(const std::string& placementId, ShowError error, const std::string& message) {
    if (placementId == rewardedVideoPlacementId) OnRewarded = nullptr;
    Log::write("UnityAds Show Failure. error=" + name(error) + " message= " + message);
}

void UnityAdsController::onShowComplete(const std::string& placementId, ShowCompletionState state) {
    if (placementId == rewardedVideoPlacementId) {
        // Completed alone pays. Any other state falls through to the reset below, and the callback
        // is dropped unpaid.
        if (state == ShowCompletionState::Completed) {
            Log::write("UnityAds RewardedAd Finished Successfully");
            payReward();
        }
        OnRewarded = nullptr;
    }
    // Reloads whatever the completion state was, so that the next show has an ad waiting.
    if (placementId == interstitialPlacementId) LoadInterstitial();
    else if (placementId == rewardedVideoPlacementId) LoadRewardedVideo();
}

}  // namespace VelmoraStudio
