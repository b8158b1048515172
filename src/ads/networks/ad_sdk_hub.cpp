/*
 * Runs the simulated ad networks on a clock that moves only in pump(). Work is posted with a delay
 * into one queue, and pump() delivers what is due in order of time and then of posting. At most
 * one full-screen ad exists at a time: present() starts it, and choose() ends it, called by a
 * person's tap or by the automatic viewer in pump(). Banners are plain slots looked up by handle.
 * Results and focus changes go through the queue, so callers are not called back from inside their
 * own call.
 */
#include "ads/networks/ad_sdk_hub.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"

namespace adsdk {
namespace {
constexpr double kCanvasWidth = 1080, kCanvasHeight = 1920;
// Density-independent pixels to canvas units on the 360-unit-wide phone the
// canvas stands for.
constexpr double kDp = kCanvasWidth / 360.0;
// More callbacks than this in one frame means one keeps re-posting itself.
constexpr int kMaxCallbacksPerPump = 100000;
}  // namespace

// A standard banner is 320 * 3 = 960 by 50 * 3 = 150 units. At the bottom centre its corner is at
// x = (1080 - 960) / 2 = 60 and y = 1920 - 150 = 1770.
CanvasRect bannerRect(BannerSize size, BannerPosition position) {
    CanvasRect r;
    switch (size) {
        case BannerSize::Standard:
            r.w = 320 * kDp;
            r.h = 50 * kDp;
            break;
        case BannerSize::MediumRectangle:
            r.w = 300 * kDp;
            r.h = 250 * kDp;
            break;
        case BannerSize::AnchoredAdaptive:
            r.w = kCanvasWidth;
            r.h = 56 * kDp;
            break;
    }
    // Positions not named here count as bottom, and below, those that are neither left nor right
    // are centred.
    const bool top =
        position == BannerPosition::Top || position == BannerPosition::TopLeft || position == BannerPosition::TopRight;
    r.y = top ? 0 : kCanvasHeight - r.h;
    if (position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft) r.x = 0;
    else if (position == BannerPosition::TopRight || position == BannerPosition::BottomRight) r.x = kCanvasWidth - r.w;
    else r.x = (kCanvasWidth - r.w) / 2;
    return r;
}

AdSdkHub::AdSdkHub(BehaviourProfile profile) : profile_(std::move(profile)), random_(profile_.seed) {}

// Reseeding and restarting the failure turns makes the new profile play out from its beginning.
// Queued callbacks, banners and a running full-screen ad are left alone.
void AdSdkHub::setProfile(const BehaviourProfile& profile) {
    profile_ = profile;
    random_.seed(profile_.seed);
    failureTurn_.clear();
}

const NetworkProfile& AdSdkHub::network(const std::string& name) const {
    // Every name other than "unity" gets the admob profile.
    return name == "unity" ? profile_.unity : profile_.admob;
}

void AdSdkHub::post(double delay, std::function<void()> callback) {
    // A negative delay counts as zero. The rising order number keeps callbacks with the same due
    // time in the order they were posted.
    queue_.push_back({now_ + std::max(0.0, delay), nextOrder_++, std::move(callback)});
}

bool AdSdkHub::roll(double probability) {
    // Certain outcomes return before a random number is drawn, so they do not shift the seeded
    // sequence.
    if (probability >= 1.0) return true;
    if (probability <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

std::string AdSdkHub::nextLoadFailureKind(const std::string& name) {
    const auto& kinds = network(name).loadFailureKinds;
    if (kinds.empty()) return "NoFill";
    auto& turn = failureTurn_[name];
    // Each network name steps through its own list and wraps round: with two kinds the calls give
    // the first, the second, then the first again.
    return kinds[turn++ % kinds.size()];
}

void AdSdkHub::pump(double now) {
    // The clock never runs backwards, even if the caller passes an earlier time.
    now_ = std::max(now_, now);
    if (fullScreen_ && profile_.viewer != ViewerAction::Person) {
        const bool watching = profile_.viewer == ViewerAction::WatchToEnd;
        // Watching a rewarded ad takes at least the video's length: a viewer delay of 1 and a
        // video of 5 give 5 seconds. In other cases the viewer delay alone counts.
        const double takes = watching && fullScreen_->kind == FullScreenKind::Rewarded
                                 ? std::max(profile_.viewerDelay, profile_.videoLength)
                                 : profile_.viewerDelay;
        if (now_ >= fullScreen_->shownAt + takes) {
            // The choice is made before the queue is worked through, so the callbacks it posts can
            // go out in this same pump.
            choose(watching                                ? ViewerChoice::WatchToEnd
                   : profile_.viewer == ViewerAction::Skip ? ViewerChoice::Skip
                                                           : ViewerChoice::CloseEarly);
        }
    }
    for (int delivered = 0; delivered < kMaxCallbacksPerPump; ++delivered) {
        auto due = std::min_element(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (due == queue_.end() || due->at > now_) return;
        // The callback is moved out and its entry erased before it runs, because it may post more
        // work, and growing the queue would invalidate the iterator. Work it posts without delay
        // is still delivered in this pump, up to the cap.
        auto callback = std::move(due->callback);
        queue_.erase(due);
        // An event handler that fails (a game callback whose object is gone)
        // ends with one log line; the networks and the frame go on.
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            engine::Log::write(std::string("ad network event failed: ") + e.what());
        }
    }
}

bool AdSdkHub::present(FullScreenKind kind, const std::string& network, const std::string& adUnitId,
                       std::function<void(ViewerChoice)> onEnd) {
    // A second ad is refused while one is up, and its onEnd is neither kept nor called.
    if (fullScreen_) return false;
    fullScreen_ = FullScreenAd{kind, network, adUnitId, now_};
    onFullScreenEnd_ = std::move(onEnd);
    post(0, [this] {
        if (focusListener_) focusListener_(false);
    });
    return true;
}

bool AdSdkHub::closeOffered() const { return fullScreen_ && now_ >= fullScreen_->shownAt + profile_.closeCountdown; }

void AdSdkHub::choose(ViewerChoice choice) {
    // With no ad up a choice does nothing, so each ad ends only once.
    if (!fullScreen_) return;
    // The ad is cleared before onEnd can run, so onEnd may present the next one. The focus loss of
    // that next ad is queued behind the focus gain posted below, so the listener hears true and
    // then false.
    fullScreen_.reset();
    auto onEnd = std::move(onFullScreenEnd_);
    onFullScreenEnd_ = nullptr;
    post(0, [onEnd = std::move(onEnd), choice] {
        if (onEnd) onEnd(choice);
    });
    post(0, [this] {
        if (focusListener_) focusListener_(true);
    });
}

int AdSdkHub::addBanner(BannerSlot slot) {
    // Handles only count up, so the handle of a removed banner is not given to a later one, and
    // banner() returns null for it.
    const int handle = nextBanner_++;
    banners_.emplace(handle, std::move(slot));
    return handle;
}

BannerSlot* AdSdkHub::banner(int handle) {
    auto it = banners_.find(handle);
    return it == banners_.end() ? nullptr : &it->second;
}

const BannerSlot* AdSdkHub::banner(int handle) const {
    auto it = banners_.find(handle);
    return it == banners_.end() ? nullptr : &it->second;
}

void AdSdkHub::removeBanner(int handle) { banners_.erase(handle); }

void AdSdkHub::setFocusListener(std::function<void(bool)> listener) { focusListener_ = std::move(listener); }

}  // namespace adsdk
