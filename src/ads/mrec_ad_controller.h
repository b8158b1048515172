#pragma once
// The one medium-rectangle banner the loading screens show while they run,
// outside the facade's scene table.
#include <memory>
#include <string>

#include "ads/ad_types.h"
#include "ads/networks/mobile_ads.h"
#include "engine/persistent_singleton.h"

namespace VelmoraStudio {

class VelmoraAds;

class MrecAdController : public PersistentSingleton<MrecAdController> {
public:
    std::string bannerId;
    adsdk::BannerPosition adPosition = adsdk::BannerPosition::Bottom;
    adsdk::BannerSize adSize = adsdk::BannerSize::MediumRectangle;
    std::unique_ptr<adsdk::admob::BannerView> bannerView;

    // In a running game: its settings and the facade's network.
    void wake() override;

    // The network and the facade whose ad switch it obeys.
    void attach(adsdk::AdSdkHub& hub, const VelmoraAds& ads);

    void ShowBanner();
    void ShowBanner(BannerAdSize size, BannerAdPosition position);
    void LoadAndShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    adsdk::AdSdkHub* hub_ = nullptr;
    const VelmoraAds* ads_ = nullptr;
};

}  // namespace VelmoraStudio
