/*
 * Keeps a single banner view and the settings it is built from. wake() copies the facade's
 * settings and attaches its hub if there is one; attach() can also be called directly, and nothing
 * is loaded before it. Showing reuses an existing view or builds a new one, hiding keeps the view
 * for later, and destroying lets it go.
 */
#include "ads/mrec_ad_controller.h"

#include "ads/banner_mapping.h"
#include "ads/velmora_ads.h"
#include "engine/log.h"

namespace VelmoraStudio {

using engine::Log;

void MrecAdController::wake() {
    PersistentSingleton<MrecAdController>::wake();
    // The base wake() can leave this object destroyed, in which case it must not go on to set
    // itself up.
    if (destroyed()) return;
    VelmoraAds* ads = VelmoraAds::Instance(engine());
    const auto& settings = ads->layerSettings().mrec;
    bannerId = settings.bannerId;
    adSize = toSdkSize(settings.adSize);
    adPosition = toSdkPosition(settings.adPosition);
    if (ads->hub()) attach(*ads->hub(), *ads);
}

void MrecAdController::attach(adsdk::AdSdkHub& hub, const VelmoraAds& ads) {
    hub_ = &hub;
    ads_ = &ads;
}

void MrecAdController::ShowBanner() {
    if (bannerView) bannerView->show();
    else LoadAndShowBanner();
}

// A view's size and position are fixed when it is constructed here, so this overload builds a new
// one even if a banner already exists.
void MrecAdController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
    adSize = toSdkSize(size);
    adPosition = toSdkPosition(position);
    LoadAndShowBanner();
}

void MrecAdController::LoadAndShowBanner() {
    if (!hub_ || !ads_ || ads_->stopShowingAds) return;
    // The old banner is destroyed explicitly before its pointer is replaced by the new view.
    if (bannerView) bannerView->destroy();
    bannerView = std::make_unique<adsdk::admob::BannerView>(*hub_, bannerId, adSize, adPosition);
    bannerView->loadAd(adsdk::admob::AdRequest{});
    Log::write("Showing Large Banner ad...");
}

void MrecAdController::HideBanner() {
    if (!bannerView) return;
    bannerView->hide();
    Log::write("Hiding Large Banner ad...");
}

void MrecAdController::DestroyBanner() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
    Log::write("Destroying Large Banner ad...");
}

}  // namespace VelmoraStudio
