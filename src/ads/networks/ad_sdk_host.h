#pragma once
// Puts the stand-in ad networks into a running engine: the hub lives on an
// object that survives scene loads, is pumped once per frame on the main
// thread, hands focus changes to the app services, and shows what the
// networks show (banners at their places, a full-screen ad over the game).
#include "ads/networks/ad_overlay.h"
#include "ads/networks/ad_sdk_hub.h"
#include "engine/component.h"

namespace engine {
class Engine;
}

namespace adsdk {

class AdSdkHost : public engine::Component {
public:
    explicit AdSdkHost(const BehaviourProfile& profile) : hub(profile) {}
    AdSdkHub hub;
    AdOverlay overlay;
};

// Installs the networks once per engine; a second call returns the same hub.
AdSdkHub& installAdSdk(engine::Engine& engine, const BehaviourProfile& profile);
// The installed hub, or nothing before installAdSdk.
AdSdkHub* findAdSdk(const engine::Engine& engine);

}  // namespace adsdk
