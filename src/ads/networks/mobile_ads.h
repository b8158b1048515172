#pragma once
// Stand-in for the first ad network's SDK (banners, interstitial, rewarded and
// app-open ads). It behaves as its behaviour profile says and raises every
// event through the hub, so on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/networks/ad_sdk_hub.h"

namespace adsdk::admob {

struct AdRequest {};

struct AdError {
    std::string kind;
    std::string message;
};

struct Reward {
    std::string type = "reward";
    double amount = 1;
};

class MobileAds {
public:
    explicit MobileAds(AdSdkHub& hub) : hub_(hub) {}
    // Pausing the app behind an ad matters on the other mobile platform only.
    void setAppPauseWhileAdShown(bool pause) { pauseWhileAdShown_ = pause; }
    // Events always arrive through the hub's pump here; the switch is kept so
    // callers state the requirement the real network has.
    void setEventsOnMainThread(bool onMainThread) { eventsOnMainThread_ = onMainThread; }
    void initialize(std::function<void()> onComplete);
    bool pauseWhileAdShown() const { return pauseWhileAdShown_; }
    bool eventsOnMainThread() const { return eventsOnMainThread_; }

private:
    AdSdkHub& hub_;
    bool pauseWhileAdShown_ = false;
    bool eventsOnMainThread_ = false;
};

class BannerView {
public:
    BannerView(AdSdkHub& hub, std::string adUnitId, BannerSize size, BannerPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    void destroy();
    bool isLoaded() const;
    bool isVisible() const;
    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;

private:
    AdSdkHub& hub_;
    std::string adUnitId_;
    BannerSize size_;
    BannerPosition position_;
    int slot_ = 0;
    std::weak_ptr<int> hubLifetime_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// What the three full-screen formats share: one show per loaded ad, and the
// opened / closed / failed-to-present events.
class FullScreenAdBase {
public:
    virtual ~FullScreenAdBase() = default;
    bool canShowAd() const { return !shown_ && !destroyed_; }
    void destroy() { destroyed_ = true; }
    const std::string& adUnitId() const { return adUnitId_; }

    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;

protected:
    FullScreenAdBase(AdSdkHub& hub, std::string adUnitId) : hub_(hub), adUnitId_(std::move(adUnitId)) {}
    // Presents the ad; `ended` runs before the closed event.
    void present(FullScreenKind kind, std::weak_ptr<FullScreenAdBase> self, std::function<void(ViewerChoice)> ended);
    AdSdkHub& hub_;

private:
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

template <typename Ad> using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

class InterstitialAd : public FullScreenAdBase, public std::enable_shared_from_this<InterstitialAd> {
public:
    static void load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback<InterstitialAd> callback);
    void show();
    InterstitialAd(AdSdkHub& hub, std::string adUnitId) : FullScreenAdBase(hub, std::move(adUnitId)) {}
};

class RewardedAd : public FullScreenAdBase, public std::enable_shared_from_this<RewardedAd> {
public:
    static void load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback<RewardedAd> callback);
    // `onUserEarnedReward` runs once, only when the video was watched to its end.
    void show(std::function<void(const Reward&)> onUserEarnedReward);
    RewardedAd(AdSdkHub& hub, std::string adUnitId) : FullScreenAdBase(hub, std::move(adUnitId)) {}
};

class AppOpenAd : public FullScreenAdBase, public std::enable_shared_from_this<AppOpenAd> {
public:
    static void load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback);
    void show();
    std::string responseInfo() const;
    AppOpenAd(AdSdkHub& hub, std::string adUnitId) : FullScreenAdBase(hub, std::move(adUnitId)) {}
};

}  // namespace adsdk::admob
