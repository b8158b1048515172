/*
 * Turns load, show and banner calls into callbacks queued on the hub, with outcomes decided by the
 * "admob" network profile and the hub's rolls. A full-screen load hands its caller an ad owned by
 * a shared_ptr; showing it goes through one shared present(), which asks the hub for the screen
 * and reports opened, closed or failed. Queued events hold weak references to ads and banner
 * views, so those for an object that is gone are dropped. A banner view keeps only a handle, while
 * its loaded and visible flags live in the hub's slot.
 */
#include "ads/networks/mobile_ads.h"

namespace adsdk::admob {
namespace {
constexpr const char* kNetwork = "admob";

// One load: after the profile's latency, an ad, an error, or (for the
// "NullResult" kind) neither.
template <typename Ad> void deliverLoad(AdSdkHub& hub, const std::string& adUnitId, LoadCallback<Ad> callback) {
    const auto& profile = hub.network(kNetwork);
    // The latency is read now, but the fill rate and failure kind only when the callback runs, so
    // a profile changed in between still affects loads in flight.
    hub.post(profile.loadLatency, [&hub, adUnitId, callback = std::move(callback)] {
        // An empty id is refused before the roll, so it takes no turn from the failure kinds.
        if (adUnitId.empty()) {
            callback(nullptr, AdError{"InvalidRequest", "Invalid request: the ad unit id is empty"});
            return;
        }
        if (hub.roll(hub.network(kNetwork).fillRate)) {
            // Shared ownership is required: show() relies on weak_from_this(), which is empty for
            // an ad no shared_ptr owns, and its events would then be dropped.
            callback(std::make_shared<Ad>(hub, adUnitId), std::nullopt);
            return;
        }
        const auto kind = hub.nextLoadFailureKind(kNetwork);
        if (kind == "NullResult") callback(nullptr, std::nullopt);
        else callback(nullptr, AdError{kind, "Ad failed to load: " + kind});
    });
}
}  // namespace

void MobileAds::initialize(std::function<void()> onComplete) {
    const auto& profile = hub_.network(kNetwork);
    if (profile.initFails) return;  // the network never reports back, as when it is unreachable
    // The lambda does not capture `this`, so completion is delivered even if the MobileAds object
    // has gone by then.
    hub_.post(profile.initLatency, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

BannerView::BannerView(AdSdkHub& hub, std::string adUnitId, BannerSize size, BannerPosition position)
    : hub_(hub), adUnitId_(std::move(adUnitId)), size_(size), position_(position), hubLifetime_(hub.lifetime()) {}

BannerView::~BannerView() { destroy(); }

void BannerView::loadAd(const AdRequest&) {
    // Zero means no slot, as the hub's handles start at 1. A repeated load reuses the slot, so a
    // hidden banner stays hidden and a failed reload leaves the loaded flag as it was.
    if (slot_ == 0) slot_ = hub_.addBanner(BannerSlot{kNetwork, adUnitId_, size_, position_, false, true});
    std::weak_ptr<int> alive = alive_;
    hub_.post(hub_.network(kNetwork).loadLatency, [this, alive] {
        // The token is tested first because slot_ may only be read while the view exists. It also
        // expires on destroy(), even if a later loadAd() has added a new slot.
        if (alive.expired() || slot_ == 0) return;
        if (!adUnitId_.empty() && hub_.roll(hub_.network(kNetwork).fillRate)) {
            if (auto* slot = hub_.banner(slot_)) slot->loaded = true;
            if (auto handler = onBannerAdLoaded) handler();
            return;
        }
        const auto kind = adUnitId_.empty() ? std::string("InvalidRequest") : hub_.nextLoadFailureKind(kNetwork);
        if (auto handler = onBannerAdLoadFailed) handler(AdError{kind, "Banner failed to load: " + kind});
    });
}

void BannerView::show() {
    if (auto* slot = hub_.banner(slot_)) slot->visible = true;
}

void BannerView::hide() {
    if (auto* slot = hub_.banner(slot_)) slot->visible = false;
}

// A second call, such as the destructor's after an explicit destroy(), finds slot_ at 0 and
// removes nothing.
void BannerView::destroy() {
    // The view may be torn down after the hub, so hub_ is used only while the hub's lifetime token
    // lives.
    if (slot_ != 0 && !hubLifetime_.expired()) hub_.removeBanner(slot_);
    slot_ = 0;
    alive_ = std::make_shared<int>(0);  // drops the events of loads still in flight
}

bool BannerView::isLoaded() const {
    const auto* slot = hub_.banner(slot_);
    return slot && slot->loaded;
}

bool BannerView::isVisible() const {
    const auto* slot = hub_.banner(slot_);
    // A new slot starts with visible set, so loaded must be checked too.
    return slot && slot->loaded && slot->visible;
}

void FullScreenAdBase::present(FullScreenKind kind, std::weak_ptr<FullScreenAdBase> self,
                               std::function<void(ViewerChoice)> ended) {
    // Failures are queued with no delay, so the failure handler does not run inside the caller's
    // show().
    auto fail = [this, self](std::string kindName, std::string message) {
        hub_.post(0, [self, kindName, message] {
            // Handlers are copied before they run: a handler may replace itself.
            if (auto ad = self.lock())
                if (auto handler = ad->onAdFullScreenContentFailed) handler(AdError{kindName, message});
        });
    };
    if (!canShowAd()) return fail("AdReused", "The ad has already been shown or destroyed");
    if (hub_.roll(hub_.network(kNetwork).showFailureRate))
        return fail("InternalError", "The ad could not be presented");
    const bool presented = hub_.present(kind, kNetwork, adUnitId_, [self, ended = std::move(ended)](ViewerChoice c) {
        auto ad = self.lock();
        if (!ad) return;
        // The reward callback runs before the closed event, and the locked `ad` keeps the object
        // alive through both, even if a handler drops the owner's last reference.
        if (ended) ended(c);
        if (auto handler = ad->onAdFullScreenContentClosed) handler();
    });
    if (!presented) return fail("AlreadyShowing", "Another full-screen ad is showing");
    // Set only after the hub accepts the ad, so a failed roll or a busy screen leaves canShowAd()
    // true and show() can be tried again.
    shown_ = true;
    hub_.post(0, [self] {
        if (auto ad = self.lock())
            if (auto handler = ad->onAdFullScreenContentOpened) handler();
    });
}

void InterstitialAd::load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest&,
                          LoadCallback<InterstitialAd> callback) {
    deliverLoad<InterstitialAd>(hub, adUnitId, std::move(callback));
}

void InterstitialAd::show() { present(FullScreenKind::Interstitial, weak_from_this(), nullptr); }

void RewardedAd::load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest&, LoadCallback<RewardedAd> callback) {
    deliverLoad<RewardedAd>(hub, adUnitId, std::move(callback));
}

void RewardedAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
    present(FullScreenKind::Rewarded, weak_from_this(), [onUserEarnedReward](ViewerChoice c) {
        // CloseEarly and Skip earn nothing, though the closed event still follows.
        if (c == ViewerChoice::WatchToEnd && onUserEarnedReward) onUserEarnedReward(Reward{});
    });
}

void AppOpenAd::load(AdSdkHub& hub, const std::string& adUnitId, const AdRequest&, LoadCallback<AppOpenAd> callback) {
    deliverLoad<AppOpenAd>(hub, adUnitId, std::move(callback));
}

void AppOpenAd::show() { present(FullScreenKind::AppOpen, weak_from_this(), nullptr); }

std::string AppOpenAd::responseInfo() const { return "{ adUnitId: " + adUnitId() + ", adapter: stand-in }"; }

}  // namespace adsdk::admob
