#pragma once
// Everything the ad layer is configured with. The facade's own public fields
// come first, as one record, so the settings file, the ad-id server reply and
// the app-data push all read and write the same thing.
#include <string>
#include <vector>

#include "ads/ad_types.h"

namespace VelmoraStudio {

struct AdsConfiguration {
    std::string appName;
    std::string bundleIdentifier;
    std::string appleId;
    Platform platform = Platform::Google;
    AdShowMechanism adShowMechanism = AdShowMechanism::Priority;
    bool stopShowingAds = false;
    bool useTestAds = true;
    std::vector<Scene> scenes;
    Settings settings;
    AdIds adIds;
    bool operator==(const AdsConfiguration&) const = default;
};

// The published test ad units of the first network, used whenever test ads
// are on. They are settings, like every other id.
struct TestAdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string appOpen;
};

struct AppOpenSettings {
    std::string AD_UNIT_ID;
    SceneName appOpenAdScene = SceneName::openad;
    bool purchasingStarted = false;
};

struct MrecSettings {
    std::string bannerId;
    BannerAdSize adSize = BannerAdSize::LargeBanner;
    BannerAdPosition adPosition = BannerAdPosition::Bottom;
};

struct AdLayerSettings {
    AdsConfiguration facade;
    std::string linkBase;
    AppOpenSettings appOpen;
    MrecSettings mrec;
    TestAdUnits testAdUnits;
};

}  // namespace VelmoraStudio
