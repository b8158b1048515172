/*
 * Mirrors the ad hub's state in engine UI objects. build() creates the permanent full-screen
 * layout once, hidden, and must run before sync() can do anything. Each sync() then compares the
 * hub's banner slots with the objects made for them, and shows, updates or hides the full-screen
 * ad. Button presses go the other way: Close and Skip report a choice to the hub, while Watch only
 * starts a timer that later syncs check. The hub decides when an ad is over, and the overlay
 * follows.
 */
#include "ads/networks/ad_overlay.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"

namespace adsdk {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr int kOverlayOrder = 1000;  // above every scene canvas
const Color kBackdrop{0.07f, 0.05f, 0.11f, 0.96f};
const Color kCard{0.98f, 0.9f, 0.94f, 1};
const Color kInk{0.2f, 0.1f, 0.25f, 1};
const Color kBannerFill{0.95f, 0.95f, 0.97f, 1};
const Color kAccent{0.85f, 0.25f, 0.55f, 1};
constexpr float kTitleGap = 15;  // between the title and the AD badge

// Building block for each panel, badge and button here. blocksTaps makes the image a raycast
// target: the full-screen backdrop needs that to keep taps from the game, while banners are built
// without it.
SceneObject& box(engine::Engine& e, SceneObject* parent, const char* name, Vec2 at, Vec2 size, Color color,
                 bool blocksTaps) {
    auto& o = e.createObject(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.setSize(size);
    auto& image = o.addComponent<engine::Image>();
    image.setColor(color);
    image.raycastTarget = blocksTaps;
    return o;
}

engine::Text& label(engine::Engine& e, SceneObject& parent, const char* name, const std::string& text, float size,
                    Color color) {
    auto& o = e.createObject(name, &parent);
    // The label takes its parent's size at this moment and does not follow later changes, so
    // resizing the parent means resizing the label too.
    o.setSize(parent.size());
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.setColor(color);
    return t;
}

// Hub rectangles are top-left based with y down; the canvas is centred, y up.
Vec2 canvasCentre(const CanvasRect& r) {
    // For example, on a 1080 by 1920 canvas a rectangle at x 60, y 1770, 960 wide and 150 high has
    // its centre at x = 60 + 480 - 540 = 0 and y = 960 - (1770 + 75) = -885.
    return {static_cast<float>(r.x + r.w / 2 - engine::kCanvasWidth / 2),
            static_cast<float>(engine::kCanvasHeight / 2 - (r.y + r.h / 2))};
}

const char* kindName(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "Interstitial ad";
        case FullScreenKind::Rewarded:
            return "Rewarded video";
        case FullScreenKind::AppOpen:
            return "App-open ad";
    }
    return "Ad";
}

}  // namespace

SceneObject* AdOverlay::makeButton(const char* name, const char* text, Vec2 at, Color color) {
    auto& o = box(*engine_, fullScreen_.get(), name, at, {640, 120}, color, true);
    label(*engine_, o, "Label", text, 52, Color{1, 1, 1, 1});
    o.addComponent<engine::Button>();
    return &o;
}

void AdOverlay::build(engine::Engine& engine, AdSdkHub& hub) {
    engine_ = &engine;
    hub_ = &hub;
    auto& root = engine.createObject("AdLayer");
    root.setSize({engine::kCanvasWidth, engine::kCanvasHeight});
    root.addComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    engine.markSurvivesLoads(root);
    root_ = root.handle();
    auto& banners = engine.createObject("AdBanners", &root);
    banners_ = banners.handle();

    auto& full =
        box(engine, &root, "AdFullScreen", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}, kBackdrop, true);
    fullScreen_ = full.handle();
    auto& card = box(engine, &full, "AdCreative", {0, 140}, {900, 1150}, kCard, true);
    auto& header = box(engine, &card, "AdHeader", {0, 495}, {900, 160}, kAccent, false);
    title_ = label(engine, header, "AdTitle", "Advertisement", 64, Color{1, 1, 1, 1}).object().handle();
    // The badge is 110 wide and centred at -370, so its right edge is at -315. Less the gap of 15
    // that leaves 300 on each side of the centre, which makes the title 600 wide.
    auto& badge = box(engine, &card, "AdBadge", {-370, 495}, {110, 64}, Color{1, 0.8f, 0.2f, 1}, false);
    // The title keeps clear of the badge on both sides, so at a larger text
    // size it shrinks to fit between them instead of running under it.
    title_->setSize({2 * (370 - 55 - kTitleGap), 160});
    label(engine, badge, "AdBadgeLabel", "AD", 40, kInk);
    info_ = label(engine, card, "AdInfo", "", 44, kInk).object().handle();
    info_->setSize({860, 600});
    auto& action = box(engine, &card, "AdCallToAction", {0, -450}, {560, 120}, kInk, false);
    label(engine, action, "AdCallToActionLabel", "Learn more", 52, Color{1, 1, 1, 1});
    progress_ = box(engine, &full, "AdProgress", {0, -520}, {900, 28}, kAccent, false).handle();
    progress_->component<engine::Image>().fillMethod = engine::FillMethod::Horizontal;
    closeButton_ = makeButton("AdCloseButton", "Close", {380, 860}, kInk)->handle();
    closeButton_->setSize({260, 110});
    // Child 0 is the label, which makeButton() sized for the default 640 by 120 button, so it has
    // to be shrunk along with the button.
    closeButton_->child(0).setSize({260, 110});
    watchButton_ = makeButton("AdWatchButton", "Watch to the end", {0, -680}, kAccent)->handle();
    skipButton_ = makeButton("AdSkipButton", "Skip", {0, -830}, kInk)->handle();

    // All three listeners are registered under the root object's token, as the overlay itself is
    // not a component.
    const auto owner = root.token();
    closeButton_->component<engine::Button>().onClick.addListener([this] { hub_->choose(ViewerChoice::CloseEarly); },
                                                                  owner, "AdOverlay.Close");
    skipButton_->component<engine::Button>().onClick.addListener([this] { hub_->choose(ViewerChoice::Skip); }, owner,
                                                                 "AdOverlay.Skip");
    watchButton_->component<engine::Button>().onClick.addListener(
        [this] {
            // Only the first tap sets the start time, so tapping again cannot restart the video.
            if (watchingSince_ < 0) watchingSince_ = hub_->now();
        },
        owner, "AdOverlay.Watch");
    full.setActive(false);
}

void AdOverlay::sync(double now) {
    if (!root_) return;
    syncBanners();
    syncFullScreen(now);
}

void AdOverlay::syncBanners() {
    const auto& slots = hub_->banners();
    // An object is dropped when its slot has left the hub or when the object itself is gone. In
    // the second case the loop below builds a new one for the slot. erase() returns the next
    // entry, so the iterator moves on only in the other branch.
    for (auto it = bannerObjects_.begin(); it != bannerObjects_.end();) {
        if (slots.count(it->first) && it->second) {
            ++it;
            continue;
        }
        if (auto* o = it->second.get()) engine_->destroy(*o);
        it = bannerObjects_.erase(it);
    }
    for (const auto& [handle, slot] : slots) {
        auto& object = bannerObjects_[handle];
        // Size, place and label text are read from the slot only when the object is made. Later
        // syncs change nothing but its visibility.
        if (!object) {
            const auto rect = slot.rect();
            const Vec2 size{static_cast<float>(rect.w), static_cast<float>(rect.h)};
            const bool mrec = slot.size == BannerSize::MediumRectangle;
            auto& o = box(*engine_, banners_.get(), mrec ? "AdMediumRectangle" : "AdBanner", canvasCentre(rect), size,
                          kAccent, false);
            auto& inner = box(*engine_, &o, "AdBannerFace", {0, 0}, {size.x - 12, size.y - 12}, kBannerFill, false);
            label(*engine_, inner, "AdBannerLabel", mrec ? "Test ad  300 x 250" : "Test ad  banner", mrec ? 56 : 40,
                  kInk);
            object = o.handle();
        }
        // A slot that is still loading or is hidden keeps its object, merely inactive, so showing
        // it again needs no rebuild.
        object->setActive(slot.loaded && slot.visible);
    }
}

void AdOverlay::syncFullScreen(double now) {
    const auto& shown = hub_->fullScreen();
    if (!shown) {
        if (wasShowing_) fullScreen_->setActive(false);
        wasShowing_ = false;
        // Any negative value means that no video is being watched. It is reset both here and when
        // an ad appears, so each ad starts unwatched.
        watchingSince_ = -1;
        return;
    }
    if (!wasShowing_) {
        fullScreen_->setActive(true);
        watchingSince_ = -1;
        title_->component<engine::Text>().text = kindName(shown->kind);
    }
    wasShowing_ = true;
    const bool rewarded = shown->kind == FullScreenKind::Rewarded;
    const double elapsed = now - shown->shownAt;
    const double countdown = hub_->profile().closeCountdown - elapsed;
    std::string info = "Test ad from the " + shown->network + " network\n\n" + shown->adUnitId;
    // Rounding up keeps the text from reaching 0 before the button appears: with a countdown of 5
    // and 3.2 seconds gone, 1.8 remain and the text says 2.
    if (countdown > 0) info += "\n\nClose in " + std::to_string(static_cast<int>(std::ceil(countdown)));
    const double length = hub_->profile().videoLength;
    if (rewarded && watchingSince_ >= 0) {
        // The watched share runs from 0 to 1, so 4 seconds of a 10 second video give 0.4. A length
        // of zero or less counts as fully watched, which also avoids dividing by zero.
        const double watched = length > 0 ? (now - watchingSince_) / length : 1.0;
        progress_->component<engine::Image>().setFillAmount(static_cast<float>(watched));
        if (watched >= 1.0) {
            // choose() clears the hub's full-screen ad, so the nested call takes the hiding branch
            // and goes no deeper. The return is needed because the lines below describe an ad that
            // no longer exists. The callback for the ad's end is only queued here and runs in the
            // hub's next pump.
            hub_->choose(ViewerChoice::WatchToEnd);
            syncFullScreen(now);  // gone in this frame, as the game goes on in the next
            return;
        }
        info += "\n\nWatching...";
    }
    info_->component<engine::Text>().text = info;
    progress_->setActive(rewarded && watchingSince_ >= 0);
    closeButton_->setActive(hub_->closeOffered());
    // Watch gives way to the progress bar once the video runs. Close and Skip both wait for the
    // close countdown, but Skip is offered for rewarded ads only.
    watchButton_->setActive(rewarded && watchingSince_ < 0);
    skipButton_->setActive(rewarded && hub_->closeOffered());
}

}  // namespace adsdk
