#include "ads/networks/ad_sdk_host.h"

#include "engine/engine.h"

namespace adsdk {

AdSdkHub* findAdSdk(const engine::Engine& engine) {
    auto* host = engine.findInstance<AdSdkHost>();
    return host ? &host->hub : nullptr;
}

AdSdkHub& installAdSdk(engine::Engine& engine, const BehaviourProfile& profile) {
    if (auto* hub = findAdSdk(engine)) return *hub;
    auto& object = engine.createObject("AdSdk");
    auto& host = object.addComponent<AdSdkHost>(profile);
    engine.markSurvivesLoads(object);
    host.overlay.build(engine, host.hub);
    // The networks' focus changes are the app's focus changes.
    host.hub.setFocusListener([&engine](bool focused) { engine.app().notifyFocus(focused); });
    auto handle = host.handleAs<AdSdkHost>();
    // The networks and their overlay keep the run's time: an ad counts down
    // and closes while the game it covers stands still.
    engine.addFrameHook([handle, &engine](double) {
        if (auto* h = handle.get()) {
            h->hub.pump(engine.clock().runNow);
            h->overlay.sync(engine.clock().runNow);
        }
    });
    engine.addPauseCondition([handle] {
        auto* h = handle.get();
        return h && h->hub.fullScreen().has_value();
    });
    return host.hub;
}

}  // namespace adsdk
