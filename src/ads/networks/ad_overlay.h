#pragma once
// Draws what the stand-in networks show through the engine's own UI objects,
// so every backend renders it: banners at their positions, and a full-screen
// ad that covers the game and takes every tap until it is closed (a close
// button after a countdown; for a rewarded video, watch-to-the-end and skip).
#include <map>

#include "ads/networks/ad_sdk_hub.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Engine;
class SceneObject;
class Text;
class Image;
}  // namespace engine

namespace adsdk {

class AdOverlay {
public:
    // Builds the overlay's objects under a canvas that survives loads.
    void build(engine::Engine& engine, AdSdkHub& hub);
    // Mirrors the hub's state; called right after each pump.
    void sync(double now);

private:
    void syncBanners();
    void syncFullScreen(double now);
    engine::SceneObject* makeButton(const char* name, const char* label, engine::Vec2 at, engine::Color color);

    engine::Engine* engine_ = nullptr;
    AdSdkHub* hub_ = nullptr;
    engine::Handle<engine::SceneObject> root_, banners_, fullScreen_, title_, info_, progress_, closeButton_,
        skipButton_, watchButton_;
    std::map<int, engine::Handle<engine::SceneObject>> bannerObjects_;
    double watchingSince_ = -1;
    bool wasShowing_ = false;
};

}  // namespace adsdk
