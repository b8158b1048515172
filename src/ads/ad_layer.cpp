/*
 * Brings up the ad layer's singletons for the given engine in one fixed order, the facade first.
 */
#include "ads/ad_layer.h"

#include "ads/app_open_ad_manager.h"
#include "ads/mrec_ad_controller.h"
#include "ads/velmora_ads.h"

namespace VelmoraStudio {

void ensureAdLayer(engine::Engine& engine) {
    VelmoraAds::Instance(engine);
    AppOpenAdManager::Instance(engine);
    MrecAdController::Instance(engine);
}

}  // namespace VelmoraStudio
