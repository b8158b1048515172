#pragma once
// A started facade on the stand-in networks, with a simulated clock.
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_config_fixture.h"
#include "ads/server_communicator.h"
#include "ads/velmora_ads.h"
#include "ads/networks/ad_sdk_hub.h"
#include "support/log_capture.h"

namespace adtest {
using testing_support::LogCapture;

inline adsdk::BehaviourProfile readyProfile(bool admobFills = true, bool unityFills = true) {
    adsdk::BehaviourProfile p;
    p.admob.fillRate = admobFills ? 1.0 : 0.0;
    p.unity.fillRate = unityFills ? 1.0 : 0.0;
    p.viewer = adsdk::ViewerAction::Person;
    return p;
}

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        VelmoraStudio::ServerCommunicator::LINK_BASE = "";
        VelmoraStudio::VelmoraAds::OnInterstitialAdShown.clear();
        VelmoraStudio::VelmoraAds::OnRewardedAdShown.clear();
        VelmoraStudio::VelmoraAds::OnRewardedVideoComplete.clear();
        static_cast<VelmoraStudio::AdsConfiguration&>(ads) = gameLikeConfiguration();
        ads.testAdUnits = {"test-banner", "test-interstitial", "test-rewarded", "test-app-open"};
    }
    void TearDown() override {
        VelmoraStudio::VelmoraAds::OnInterstitialAdShown.clear();
        VelmoraStudio::VelmoraAds::OnRewardedAdShown.clear();
        VelmoraStudio::VelmoraAds::OnRewardedVideoComplete.clear();
    }
    // Advances game time frame by frame, as the engine loop pumps the hub.
    void advance(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            now = std::min(end, now + 1.0 / 60.0);
            hub.pump(now);
        }
    }
    // Starts the networks and lets every first load (rewarded included) land.
    void start(const adsdk::BehaviourProfile& profile = readyProfile()) {
        hub.setProfile(profile);
        ads.StartUp(hub);
        advance(3.0);
        ads.LoadRewardedVideo();
        advance(1.0);
    }
    // Ends the full-screen ad in front, lets the network reload, and names the
    // network that showed it ("none" when nothing was showing).
    std::string finishShownAd(adsdk::ViewerChoice choice = adsdk::ViewerChoice::CloseEarly) {
        if (!hub.fullScreen()) return "none";
        const std::string network = hub.fullScreen()->network;
        hub.choose(choice);
        advance(1.0);
        return network;
    }

    LogCapture log;
    adsdk::AdSdkHub hub;
    VelmoraStudio::VelmoraAds ads;
    double now = 0;
};

}  // namespace adtest
