#pragma once
// The common face of one ad network, so the facade can load, test and show
// ads without knowing which network it is talking to.
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_types.h"
#include "ads/networks/ad_sdk_hub.h"

namespace VelmoraStudio {

class AdNetworkBase {
public:
    explicit AdNetworkBase(adsdk::AdSdkHub& hub) : hub_(hub) {}
    virtual ~AdNetworkBase() = default;
    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;

    bool recheckAfterLoadFailed = false;
    int maxRecheckCount = 3;
    float recheckInterval = 1.0f;

    // The full class name, as the log names adapters.
    virtual std::string className() const = 0;

    virtual void Init() = 0;
    virtual void ShowBanner(int id) = 0;
    virtual void ShowBanner(int id, BannerAdSize size, BannerAdPosition position) = 0;
    virtual void HideBanner(int id) = 0;
    virtual void DestroyBanner(int id) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::function<void()> onVideoComplete) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void RecordImpression();

protected:
    // The reward callback of the video being shown.
    std::function<void()> OnRewarded;
    // Runs the reward callback and forgets it, so one video pays at most once
    // and a later video never pays an earlier caller.
    void payReward();

    // Counts a failed load and, while retries are on and left, asks for the
    // same load again after the retry interval.
    void retryAfterFailure(int& counter, std::function<void()> reload);

    // Wraps a network callback so it does nothing once this adapter is gone.
    template <typename F> auto whileAlive(F f) {
        return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    adsdk::AdSdkHub& hub_;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace VelmoraStudio
