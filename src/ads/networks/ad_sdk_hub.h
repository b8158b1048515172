#pragma once
// The one place the stand-in ad networks meet the engine: every callback is
// queued here and delivered when the engine pumps the hub on the main thread,
// once per frame. It also holds what is on screen (banners, the full-screen
// ad), so the engine can draw it and route taps to it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/networks/behaviour_profile.h"

namespace adsdk {

// Banner sizes and positions as the networks name them.
enum class BannerSize { Standard, MediumRectangle, AnchoredAdaptive };
enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// A rectangle in canvas units (1080 x 1920 reference, y down).
struct CanvasRect {
    double x = 0, y = 0, w = 0, h = 0;
};
CanvasRect bannerRect(BannerSize size, BannerPosition position);

struct BannerSlot {
    std::string network;
    std::string adUnitId;
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Top;
    bool loaded = false;
    bool visible = true;
    CanvasRect rect() const { return bannerRect(size, position); }
};

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

// How a full-screen ad ended.
enum class ViewerChoice { WatchToEnd, CloseEarly, Skip };

struct FullScreenAd {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string network;
    std::string adUnitId;
    double shownAt = 0;
};

class AdSdkHub {
public:
    explicit AdSdkHub(BehaviourProfile profile = {});
    AdSdkHub(const AdSdkHub&) = delete;
    AdSdkHub& operator=(const AdSdkHub&) = delete;

    const BehaviourProfile& profile() const { return profile_; }
    void setProfile(const BehaviourProfile& profile);
    const NetworkProfile& network(const std::string& name) const;

    // Delivers, in order, every callback due by `now` (seconds of game time),
    // including those that delivered callbacks queue for the same moment, and
    // lets the automatic viewer act.
    void pump(double now);
    double now() const { return now_; }

    void post(double delay, std::function<void()> callback);
    bool roll(double probability);
    std::string nextLoadFailureKind(const std::string& network);

    // Full-screen presentation: one at a time. `onEnd` runs (queued) when the
    // viewer ends it. Focus is lost when it opens and regained after it ends.
    bool present(FullScreenKind kind, const std::string& network, const std::string& adUnitId,
                 std::function<void(ViewerChoice)> onEnd);
    const std::optional<FullScreenAd>& fullScreen() const { return fullScreen_; }
    // The overlay's buttons, or a test. Ignored when nothing is showing.
    void choose(ViewerChoice choice);
    bool closeOffered() const;

    // Banners, keyed by a handle the banner views keep.
    int addBanner(BannerSlot slot);
    BannerSlot* banner(int handle);
    const BannerSlot* banner(int handle) const;
    void removeBanner(int handle);
    const std::map<int, BannerSlot>& banners() const { return banners_; }

    // Expires with the hub, so objects that may outlive it (a banner view
    // torn down after the engine) can tell.
    std::weak_ptr<int> lifetime() const { return lifetime_; }

    // The app's focus as the ad networks change it (an ad in front takes it).
    void setFocusListener(std::function<void(bool hasFocus)> listener);

private:
    struct Queued {
        double at;
        uint64_t order;
        std::function<void()> callback;
    };
    BehaviourProfile profile_;
    std::mt19937_64 random_;
    std::map<std::string, size_t> failureTurn_;
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    std::vector<Queued> queue_;
    std::optional<FullScreenAd> fullScreen_;
    std::function<void(ViewerChoice)> onFullScreenEnd_;
    std::map<int, BannerSlot> banners_;
    int nextBanner_ = 1;
    std::function<void(bool)> focusListener_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace adsdk
